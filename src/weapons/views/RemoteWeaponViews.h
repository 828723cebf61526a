#pragma once

#include "weapons/views/WeaponView.h"

namespace vexmoor
{

/// A mirror's firearm: launches replayed bullets from where the shooter said, not from this copy's muzzle.
class RemoteWeaponView final : public WeaponView
{
public:
    explicit RemoteWeaponView(IPoolWrapper& poolWrapper) : WeaponView(poolWrapper) {}

private:
    void BinderInitialize() override;
};

/// A mirror's fists.
class RemoteWeaponDefaultView final : public WeaponView
{
public:
    explicit RemoteWeaponDefaultView(IPoolWrapper& poolWrapper) : WeaponView(poolWrapper) {}

private:
    void BinderInitialize() override;
};

} // namespace vexmoor
