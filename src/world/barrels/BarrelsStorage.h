/*
 * Declares the barrel list, which holds plain pointers and never deletes a barrel.
 */
#pragma once

#include "world/barrels/IBarrels.h"

#include <vector>

namespace vexmoor
{

class BarrelsStorage final : public IBarrelsStorage
{
public:
    int Count() const override { return static_cast<int>(_barrels.size()); }
    void Add(IBarrel* barrel) override;
    void Remove(IBarrel* barrel) override;
    IBarrel* GetBarrelByPosition(Vector3 position) const override;
    // Add and Remove may invalidate this span, so copy it before a loop that changes the list.
    std::span<IBarrel* const> GetBarrels() const override { return _barrels; }
    void RaiseOnBarrelsCreated() override;
    void Dispose() override;

private:
    std::vector<IBarrel*> _barrels;
};

} // namespace vexmoor
