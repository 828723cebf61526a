/*
 * Applies the airplane logic's requests to the scene object and reports back what only the scene
 * knows. Movement, sound and destruction arrive as binder events with a listener each. The camera
 * parent and the jump point are asked for with one event and answered with another, so the logic
 * gets no return value. Trigger contacts travel the other way, as a flag for inside or outside.
 */
#include "battle/airplane/AirplaneControllerView.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

VX_COMPONENT(AirplaneControllerView);

using Unit = EAirplaneControllerLogicUnit;

void AirplaneControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("cameraPosition", _cameraPosition).Require("jumpPosition", _jumpPosition);
}

void AirplaneControllerView::BinderInitialize()
{
    _binder.AddListenerVector3(Unit::SetPosition, [this](Vector3 position) { Object().SetPosition(position); });
    _binder.AddListenerVector3(Unit::SetForward,
                               [this](Vector3 forward) { Object().SetRotation(LookRotation(forward)); });
    _binder.AddListenerObject(Unit::SetAudioSource, this, &AirplaneControllerView::SetAudioSource);
    _binder.AddListenerObject(Unit::ReturnAudioSource, this, &AirplaneControllerView::ReturnAudioSource);
    _binder.AddListenerObject(Unit::GetCameraParent,
                              [this] { _binder.InvokeEvent(Unit::SetCameraParentFromView, _cameraPosition.Get()); });
    _binder.AddListenerObject(Unit::GetJumpPoint, [this] {
        const SpawnPointInfo point{_jumpPosition->Position(), _jumpPosition->Rotation(), "airplane_jump_point"};
        _binder.InvokeEvent(Unit::SetJumpPointFromView, point);
    });
    _binder.AddListenerObject(Unit::DestroyAirplane, this, &AirplaneControllerView::DestroyAirplane);
}

void AirplaneControllerView::SetAudioSource(AudioSource& source)
{
    _audioSource = source;
    // As a child of the airplane the source moves along with it, so its position needs setting
    // just once.
    source.Object().SetParent(&Object());
    source.Object().SetPosition(Object().Position());
    source.Settings.Loop = true;
}

// Detaches the source before reporting it, so that it no longer hangs under the airplane when the
// logic hears of it. With an empty handle there is nothing to detach, but the event is still sent.
void AirplaneControllerView::ReturnAudioSource()
{
    if (AudioSource* source = _audioSource.Get())
        source->Object().SetParent(nullptr);
    _audioSource = nullptr;
    _binder.InvokeEvent(Unit::OnReturnAudioSource);
}

// The loop walks a copy of the children, because detaching one changes the anchor's own list.
void AirplaneControllerView::DestroyAirplane()
{
    // The main camera hangs on the anchor until the player jumps; it must outlive the airplane.
    for (GameObject* passenger : std::vector(_cameraPosition->Children().begin(), _cameraPosition->Children().end()))
        passenger->SetParent(nullptr);
    Object().Destroy();
}

void AirplaneControllerView::OnTriggerEnter(Collider& other)
{
    if (other.Object().HasTag(AirdropTriggerTag))
        _binder.InvokeEvent(Unit::JumpAreaChanged, true);
}

void AirplaneControllerView::OnTriggerExit(Collider& other)
{
    if (other.Object().HasTag(AirdropTriggerTag))
        _binder.InvokeEvent(Unit::JumpAreaChanged, false);
}

} // namespace vexmoor
