#pragma once

#include "weapons/bullets/BulletTemplate.h"

namespace vexmoor
{

/// Is thrown, falls, and hurts everyone around the place where it strikes scenery.
/// Fields: "splashDamageRadius", "startVelocityForce".
class RigidbodyBullet final : public BulletTemplate
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void LaunchBullet(float secondsSinceShot) override;
    void OnStrikeScenery() override;

    float _splashDamageRadius = 0;
    float _startVelocityForce = 0;
};

} // namespace vexmoor
