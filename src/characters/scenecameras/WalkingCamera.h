#pragma once

#include "characters/scenecameras/IWalkingCamera.h"
#include "engine/scene/Routine.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class IEngineAPI;
class Random;

class WalkingCameraController final : public IWalkingCamera, public Tracked
{
public:
    static constexpr float TimeWalking = 1;
    /// It starts up to this many seconds into its drift.
    static constexpr float RangeStartTime = 25;
    /// The most degrees that it turns in a frame.
    static constexpr float RangeRotation = 0.02f;
    static constexpr float Speed = 1;

    WalkingCameraController(IEngineAPI& engineApi, Random& random) : _engineApi(engineApi), _random(random) {}

    void Play(const SpawnPointInfo& pointInfo, Action<> onComplited) override;
    void Stop() override;
    void CustomUpdate(float deltaTime) override;

private:
    void BinderInitialize() override;
    Routine WaitPause(Action<> onComplited);

    IEngineAPI& _engineApi;
    Random& _random;
    bool _isPlaying = false;
    float _time = 0;
    Ray _ray;
    Vector3 _turn;
};

/// Lies on the main camera's object.
class WalkingCameraView final : public View<EWalkingCameraLogicUnit>
{
    void BinderInitialize() override;
};

} // namespace vexmoor
