/*
 * Jitters the object round its resting place until the time runs out.
 */
#include "characters/camera/CameraShaker.h"

#include "engine/scene/GameObject.h"

namespace vexmoor
{

void CameraShakerView::BinderInitialize()
{
    _binder.AddListenerObject(ECameraShakerLogicUnit::Shake, [this](float duration) {
        // Replaces the time left instead of adding to it.
        _shakeDuration = duration;
        _originalPosition = Object().LocalPosition();
    });
}

void CameraShakerView::OnUpdate(float deltaTime)
{
    if (_shakeDuration <= 0)
        return;
    _shakeDuration -= deltaTime * DecreaseFactor;
    // The step that uses up the time puts the object back exactly, so no offset remains.
    Object().SetLocalPosition(_shakeDuration > 0 ? _originalPosition + _random.InsideUnitSphere() * ShakeAmount
                                                 : _originalPosition);
}

} // namespace vexmoor
