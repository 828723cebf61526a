#pragma once

#include "weapons/bullets/BulletTemplate.h"

namespace vexmoor
{

/// Flies straight. A replayed one starts where the shooter's own is by now. Field: "moveSpeed".
class StandartBullet final : public BulletTemplate
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void LaunchBullet(float secondsSinceShot) override;
    /// How much of that way from its start is free of anything it would strike.
    Vector3 FreePartOf(Vector3 way) const;

    float _moveSpeed = 0;
};

} // namespace vexmoor
