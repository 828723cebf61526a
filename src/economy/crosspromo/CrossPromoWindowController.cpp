/*
 * Turns button presses from the binder into the subscribed callbacks. A reward press runs the
 * reward callback first and then takes the same path as the close button.
 */
#include "economy/crosspromo/CrossPromoWindowController.h"

#include "frame/audio/IAudioController.h"

namespace vexmoor
{

using Unit = ECrossPromoWindowLogicUnit;

void CrossPromoWindowController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::CloseButtonPress, this, &CrossPromoWindowController::OnClosePressed);
    _binder.AddListenerObject(Unit::RewardButtonPress, [this] {
        _audio.PlayClick();
        // Called through a local copy, because the callback may replace or clear the member while
        // it is still running.
        const auto onRewardTake = _onRewardTake;
        onRewardTake();
        OnClosePressed();
    });
}

void CrossPromoWindowController::OnClosePressed()
{
    _audio.PlayClick();
    const auto onClose = _onClose;
    onClose();
}

void CrossPromoWindowController::Dispose()
{
    _onClose = nullptr;
    _onRewardTake = nullptr;
}

} // namespace vexmoor
