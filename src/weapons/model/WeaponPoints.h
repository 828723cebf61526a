#pragma once

#include "engine/scene/Component.h"

namespace vexmoor
{

/// On every weapon model's root. Fields: "spawnBulletParent", "hands".
class WeaponPoints final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    /// The muzzle; its forward axis is the barrel's direction.
    GameObject& GetSpawnBulletTransform() const { return *_spawnBulletParent; }
    /// The first-person arms.
    GameObject& GetHands() const { return *_hands; }

private:
    Handle<GameObject> _spawnBulletParent;
    Handle<GameObject> _hands;
};

} // namespace vexmoor
