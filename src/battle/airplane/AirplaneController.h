#pragma once

#include "contracts/battle/IAirplaneController.h"
#include "engine/audio/AudioSource.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

class IAudioController;
class IEngineEventMediator;
class IGameRoundController;
class IGameTimeProvider;

BOOST_DEFINE_ENUM_CLASS(EAirplaneControllerLogicUnit, SetPosition, SetForward, SetAudioSource, ReturnAudioSource,
                        JumpAreaChanged, GetCameraParent, GetJumpPoint, SetCameraParentFromView, SetJumpPointFromView,
                        DestroyAirplane, OnReturnAudioSource)

/// Flies in a straight line from one route point over the other and on, for a while, beyond it. Where it is follows
/// from the battle's clock alone, so every client shows it at nearly one place, even after a pause.
class AirplaneController final : public IAirplaneController, public ILogic<EAirplaneControllerLogicUnit>, public Tracked
{
public:
    static constexpr std::string_view AirplaneSoundName = "Airplane";
    static constexpr float MoveSpeed = 15;
    /// How long it flies on past the finish.
    static constexpr float TimeToDestroyAfterDestination = 5;

    AirplaneController(IAudioController& audio, IGameRoundController& round, IGameTimeProvider& clock,
                       IEngineEventMediator& updates)
        : _audio(audio), _round(round), _clock(clock), _updates(updates)
    {
    }

    Vector3 Position() const override { return _position; }
    IAirplaneCameraController& AirplaneCameraController() const override { return *_cameraController; }
    GameObject& CameraTransformParent() const override { return *_cameraTransformParent; }

    void Initialize(const SpawnPointInfo& startPoint, const SpawnPointInfo& endPoint) override;
    void SetAirplaneCameraController(IAirplaneCameraController& controller) override
    {
        _cameraController = &controller;
    }
    /// A new point each time, where the jump anchor is now.
    SpawnPointInfo GetJumpPoint() override;

    bool InFlight() const { return _inFlight; }
    void CustomUpdate(float deltaTime) override;
    /// Only leaves the frame updates; the flight's end destroys the airplane.
    void Dispose() override;

private:
    void BinderInitialize() override;
    void StartFlight(Vector3 start, Vector3 end);
    void Stop();
    void OnJumpAreaChanged(bool inArea);
    void ReturnAudioSource();

    IAudioController& _audio;
    IGameRoundController& _round;
    IGameTimeProvider& _clock;
    IEngineEventMediator& _updates;

    IAirplaneCameraController* _cameraController = nullptr;
    Handle<GameObject> _cameraTransformParent;
    Handle<AudioSource> _audioSource;
    SpawnPointInfo _jumpPoint;
    Vector3 _position{};
    Vector3 _startPosition{};
    Vector3 _forward{};
    float _timeStart = 0;
    float _timeFinish = 0;
    bool _inFlight = false;
    bool _registerMediater = false;
};

} // namespace vexmoor
