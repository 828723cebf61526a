#pragma once

#include "contracts/battle/IDeathAreaController.h"
#include "engine/core/Handle.h"
#include "engine/scene/Routine.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class ICharactersStorage;
class IDeathAreaDataProvider;
class IEngineAPI;
class IGameTimeProvider;
class INetworkProperties;
struct DeathAreaStepData;

/// Runs the zone's steps on the battle clock. The master picks where each smaller circle ends, towards the fewest
/// characters, and publishes it; the others wait for it and then shrink the same way.
class DeathAreaController final : public IDeathAreaController, public Tracked
{
public:
    DeathAreaController(ICharactersStorage& characters, IDeathAreaDataProvider& steps, IEngineAPI& engine,
                        INetworkProperties& room, IGameTimeProvider& clock)
        : _characters(characters), _steps(steps), _engine(engine), _room(room), _clock(clock)
    {
    }

    Vector3 Position() const override { return _position; }
    bool IsShow() const override { return _isShow; }
    float Diameter() const override { return _startDiameter * _factor; }
    void Initialize(float diameter) override;
    void Run() override;
    bool CheckPointInRadius(Vector3 point) const override;
    void Dispose() override { OnChangeShow.Clear(); }

private:
    static constexpr std::string_view DeathAreaStepRunProperty = "DeathAreaStepRun";

    void BinderInitialize() override;
    Routine RunSteps();
    Routine Wait(float seconds);
    Routine Shrink(const DeathAreaStepData& step);
    Vector3 PublishTarget(const DeathAreaStepData& step, Vector3 from);
    Vector3 FindPosition(const DeathAreaStepData& step, Vector3 around) const;
    void SetDamageRate(float rate);
    void Show();
    void OnStepRunChanged() { _changeProperty = true; }

    ICharactersStorage& _characters;
    IDeathAreaDataProvider& _steps;
    IEngineAPI& _engine;
    INetworkProperties& _room;
    IGameTimeProvider& _clock;
    Vector3 _position{};
    bool _isShow = false;
    bool _runProcess = false;
    bool _changeProperty = false;
    float _factor = 0;
    float _startDiameter = 0;
};

/// The zone in the scene: an object whose uniform scale is the diameter, with the trigger that marks the safe inside.
class DeathAreaView final : public View<EDeathAreaLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void Resize(float diameter);

    Handle<GameObject> _areaObject;
};

} // namespace vexmoor
