/*
 * Reads the two objects a weapon model has to supply, which the getters dereference without a
 * test.
 */
#include "weapons/model/WeaponPoints.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(WeaponPoints);

void WeaponPoints::ReadFields(FieldReader& fields)
{
    fields.Require("spawnBulletParent", _spawnBulletParent).Require("hands", _hands);
}

} // namespace vexmoor
