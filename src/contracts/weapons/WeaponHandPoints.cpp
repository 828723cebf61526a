/*
 * Reads a weapon model's two hand points, both through Require because the accessors dereference
 * them.
 */
#include "contracts/weapons/WeaponHandPoints.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(WeaponHandPoints);

void WeaponHandPoints::ReadFields(FieldReader& fields)
{
    fields.Require("leftHandPoint", _leftHandPoint).Require("rightHandPoint", _rightHandPoint);
}

} // namespace vexmoor
