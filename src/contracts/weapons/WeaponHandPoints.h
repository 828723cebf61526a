#pragma once

#include "engine/scene/Component.h"

namespace vexmoor
{

/// On a weapon's model: where the avatar's hands hold it.
class WeaponHandPoints final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    GameObject& LeftHandPoint() const { return *_leftHandPoint; }
    GameObject& RightHandPoint() const { return *_rightHandPoint; }

private:
    Handle<GameObject> _leftHandPoint;
    Handle<GameObject> _rightHandPoint;
};

} // namespace vexmoor
