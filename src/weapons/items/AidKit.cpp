/*
 * Runs a kit's use as a countdown that CustomUpdate moves forward until it reports the healing
 * values.
 */
#include "weapons/items/AidKit.h"

namespace vexmoor
{

AidKit::AidKit(const vexmoor::AidKitData& data)
    : AbstractInventoryItem({data.Name, data.Icon, EInventoryItemType::AidKit, data.Quantity}), _aidKitData(data)
{
}

void AidKit::StartUse(FinishCallback onFinishUse)
{
    _onFinishUse = std::move(onFinishUse);
    _inUse = true;
    _secondsLeft = _aidKitData.Cooldown;
}

void AidKit::StopUse()
{
    _onFinishUse = nullptr;
    _inUse = false;
    _secondsLeft.reset();
}

void AidKit::CustomUpdate(float deltaTime)
{
    if (!_secondsLeft)
        return;
    // With a Cooldown of 4 and 3 seconds left, progress is 0.25; the check avoids dividing by a
    // zero Cooldown.
    if (_aidKitData.Cooldown != 0)
        _progress = 1 - *_secondsLeft / _aidKitData.Cooldown;
    *_secondsLeft -= deltaTime;
    if (*_secondsLeft > 0)
        return;
    // Cleared before the call, so the callback can start a new use without its timer being wiped.
    _secondsLeft.reset();
    _onFinishUse(_aidKitData.RestoredHp, _aidKitData.MaxPlayerHp, _aidKitData.RestoreTime);
}

} // namespace vexmoor
