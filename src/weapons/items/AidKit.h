/*
 * Models an aid kit that is used over time and reports its healing through a callback at the end.
 */
#pragma once

#include "contracts/weapons/IAidKit.h"
#include "weapons/items/AbstractInventoryItem.h"

namespace vexmoor
{

class AidKit final : public AbstractInventoryItem<IAidKit>
{
public:
    explicit AidKit(const vexmoor::AidKitData& data);

    bool InUse() const override { return _inUse; }
    float Progress() const override { return _progress; }
    const vexmoor::AidKitData& AidKitData() const override { return _aidKitData; }
    void StartUse(FinishCallback onFinishUse) override;
    void StopUse() override;
    void CustomUpdate(float deltaTime) override;

private:
    // Kept by reference, so the record must outlive the kit.
    const vexmoor::AidKitData& _aidKitData;
    // Stays true after the countdown ends, until StopUse.
    bool _inUse = false;
    float _progress = 0;
    FinishCallback _onFinishUse;
    // Empty while no countdown runs.
    std::optional<float> _secondsLeft;
};

} // namespace vexmoor
