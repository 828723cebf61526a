/*
 * Drives the offer button in the hub and in the battle through binder events. In both, ShowButton
 * acts once per marking, and a press goes to the subscribed callback if there is one. The hub's
 * button also fills in a label and a currency icon, and follows language changes until it is
 * disposed.
 */
#include "economy/offerwall/OfferwallInfoControllers.h"

#include "contracts/economy/IIconsDataProvider.h"
#include "engine/render/Texture.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = EOfferwallInfoLogicUnit;

OfferwallInfoControllerLobby::OfferwallInfoControllerLobby(ITranslator& translator, IIconsDataProvider& icons)
    : _translator(translator), _icons(icons)
{
    _translator.OnLanguageChange += {this, &OfferwallInfoControllerLobby::Relabel};
}

void OfferwallInfoControllerLobby::BinderInitialize()
{
    _binder.AddListenerObject(Unit::ButtonOfferPress, [this] {
        // No callback is set before the subscription or after Dispose, so the press is then
        // ignored.
        if (_onPress)
            _onPress();
    });
}

void OfferwallInfoControllerLobby::Relabel()
{
    _binder.InvokeEvent(Unit::SetMessage, _translator.Get("OFFERWALL_BUTTON"));
}

void OfferwallInfoControllerLobby::ShowButton(const OfferItemData& offer)
{
    // Once shown, it stays marked, hidden or not, until the offerwall says otherwise.
    if (std::exchange(_isShown, true))
        return;
    // The label and icon are sent before Show, so the button does not appear with earlier
    // contents.
    Relabel();
    _binder.InvokeEvent(Unit::SetCurrency, _icons.GetCurrencySprite(offer.CurrencyType));
    _binder.InvokeEvent(Unit::Show);
}

void OfferwallInfoControllerLobby::HideButton()
{
    _binder.InvokeEvent(Unit::Hide);
}

void OfferwallInfoControllerLobby::Dispose()
{
    // Must name the same object and method as the constructor's subscription to remove it.
    _translator.OnLanguageChange -= {this, &OfferwallInfoControllerLobby::Relabel};
    _onPress = {};
}

void OfferwallInfoControllerGame::BinderInitialize()
{
    _binder.AddListenerObject(Unit::ButtonOfferPress, [this] {
        if (_onPress)
            _onPress();
    });
}

void OfferwallInfoControllerGame::ShowButton(const OfferItemData& /*offer*/)
{
    // Takes the same mark as the hub's button, but needs nothing from the offer.
    if (!std::exchange(_isShown, true))
        _binder.InvokeEvent(Unit::Show);
}

void OfferwallInfoControllerGame::HideButton()
{
    _binder.InvokeEvent(Unit::Hide);
}

} // namespace vexmoor
