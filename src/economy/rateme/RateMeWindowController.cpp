/*
 * Passes the rating window's presses on to the stored callbacks, and opens the window only while
 * its key is absent from the store.
 */
#include "economy/rateme/RateMeWindowController.h"

#include "contracts/hub/IBaseWindowFSM.h"
#include "frame/audio/IAudioController.h"
#include "frame/profile/IPlayerPrefsSecure.h"

namespace vexmoor
{

using Unit = ERateMeWindowLogicUnit;

void RateMeWindowController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::CloseButtonPress, [this] {
        _audio.PlayClick();
        // Copied first, so the callback may replace itself while it runs.
        const auto onClose = _onClose;
        onClose();
    });
    _binder.AddListenerObject(Unit::StarsPress, [this](int rating) {
        _audio.PlayClick();
        const auto onStars = _onStars;
        onStars(rating);
    });
}

void RateMeWindowBuilder::Build()
{
    // Only the key's presence counts, not its value.
    if (_store.HasKey(PrefsKey))
        return;
    _windows.Switch(EBaseWindowType::RateMeWindow);
    // Written after the switch, so if that throws, a later Build tries again.
    _store.SetInt(PrefsKey, 1);
}

} // namespace vexmoor
