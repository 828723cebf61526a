/*
 * Keeps for each product id the instant its rest ends, and answers from that map and the clock. A
 * new rest stays in memory until Save writes the whole map.
 */
#include "economy/bank/AdProductsCooldownController.h"

#include "frame/access/IEngineTimeProvider.h"
#include "frame/profile/SavedRecord.h"

namespace vexmoor
{

bool AdProductsCooldownController::IsProductAvailable(const std::string& productId) const
{
    const auto found = _availableAgain.find(productId);
    // Strictly later: a product used at 10:00 is still resting at 14:00 sharp.
    return found == _availableAgain.end() || _time.DateTime() > found->second;
}

void AdProductsCooldownController::UseProduct(const std::string& productId)
{
    _availableAgain[productId] = _time.DateTime() + CooldownInHours;
}

TimeSpan AdProductsCooldownController::GetRemainingTime(const std::string& productId) const
{
    if (IsProductAvailable(productId))
        return TimeSpan::zero();
    // An id without an entry counts as available and has returned above, so at() finds one.
    return _availableAgain.at(productId) - _time.DateTime();
}

void AdProductsCooldownController::Save()
{
    SaveRecord(_store, PrefsKey, _availableAgain);
}

void AdProductsCooldownController::Load()
{
    LoadRecord(_store, PrefsKey, _availableAgain);
}

} // namespace vexmoor
