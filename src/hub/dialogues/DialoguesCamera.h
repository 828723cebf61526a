#pragma once

#include "frame/binder/View.h"
#include "hub/dialogues/Dialogues.h"

namespace vexmoor
{

/// Sends the main camera to the viewpoint of a dialogue or a shop, and says when it has about arrived.
class DialoguesCameraController final : public IDialoguesCamera, public Tracked
{
public:
    void Initialize(std::map<EDialogType, GameObject*> viewpoints) override;
    void SetCamera(EDialogType type) override;
    void Subscribe(Action<> onCompleted) override { _onCompleted = std::move(onCompleted); }
    void Break() override;
    void Dispose() override { _onCompleted = nullptr; }

private:
    void BinderInitialize() override;
    void OnAnimateCompleted();

    std::map<EDialogType, GameObject*> _viewpoints;
    Action<> _onCompleted;
};

/// On the main camera: eases it towards the target each frame, after the other cameras have moved it.
class DialoguesCameraView final : public View<EDialoguesCameraLogcUnit>
{
private:
    void BinderInitialize() override;
    void OnLateUpdate(float deltaTime) override;
    void FlightAnimate(float seconds);

    Handle<GameObject> _moved;
    Handle<GameObject> _target;
    float _flightSpeed = 1;
    float _completionTimer = -1;
    float _targetFieldOfView = 60;
    float _movementTimer = 0;
};

} // namespace vexmoor
