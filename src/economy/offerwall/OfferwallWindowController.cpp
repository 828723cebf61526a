/*
 * Turns an offer into translated texts and icons, sends them to the view through the binder, and
 * reports the player's answer. Show keeps the callback; the select button, the close button and
 * Close all end in Finish.
 */
#include "economy/offerwall/OfferwallWindowController.h"

#include "contracts/economy/IIconsDataProvider.h"
#include "engine/render/Texture.h"
#include "frame/audio/IAudioController.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = EOfferwallWindowLogicUnit;

namespace
{

template <class Value> std::string Highlighted(const Value& value)
{
    return fmt::format("<color=yellow>{}</color>", value);
}

} // namespace

void OfferwallWindowController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::ButtonSelectPress, [this] { Finish(true); });
    _binder.AddListenerObject(Unit::ButtonClosePress, [this] { Finish(false); });
}

void OfferwallWindowController::Show(const OfferItemData& offer, Action<bool> onWindowClose)
{
    const OfferwallWindowData data{.Title = _translator.Format("OFFERWALL_WINDOW_TITLE", Highlighted(offer.Title)),
                                   .ButtonText =
                                       _translator.Format("OFFERWALL_WINDOW_BUTTON", Highlighted(offer.Prize)),
                                   .Caption = _translator.Format("OFFERWALL_WINDOW_CAPTION", Highlighted(offer.Prize)),
                                   .OfferIcon = offer.Icon,
                                   .CurrencyIcon = _icons.GetCurrencySprite(offer.CurrencyType)};
    // Stored before the Show event goes out, so a press that follows finds its callback. A second
    // Show without a Finish in between replaces the callback, and the first one is not called.
    _onWindowClose = std::move(onWindowClose);
    _binder.InvokeEvent(Unit::Show, data);
}

void OfferwallWindowController::Finish(bool isAccepted)
{
    _audio.PlayClick();
    _binder.InvokeEvent(Unit::Close);
    // The member is emptied before the call, so a second Finish reports nothing, and a callback
    // that calls Show again keeps its new callback.
    if (Action<bool> onWindowClose = std::exchange(_onWindowClose, {}))
        onWindowClose(isAccepted);
}

} // namespace vexmoor
