/*
 * Points a grenade at a data record it does not own.
 */
#pragma once

#include "weapons/items/IGrenade.h"

namespace vexmoor
{

class Grenade final : public IGrenade
{
public:
    explicit Grenade(const vexmoor::GrenadeData& data) : _grenadeData(&data) {}

    const vexmoor::GrenadeData& GrenadeData() const override { return *_grenadeData; }
    void SetGrenadeData(const vexmoor::GrenadeData& grenadeData) override { _grenadeData = &grenadeData; }

private:
    // A pointer rather than a reference, so that SetGrenadeData can point it elsewhere.
    const vexmoor::GrenadeData* _grenadeData;
};

} // namespace vexmoor
