/*
 * Raises the award window for a skin or a currency amount and passes the player's answer back to
 * the caller. Each showing stores the caller's callback and sends texts and picture to the window
 * through the binder; a button press comes back the same way and ends in Answer. Answering doesn't
 * close the window, that is left to the caller.
 */
#include "economy/award/ItemAwardWindowController.h"

#include "contracts/economy/IIconsDataProvider.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = EItemAwardWindowLogicUnit;

void ItemAwardWindowController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::ButtonSelectPress, [this] { Answer(true); });
    _binder.AddListenerObject(Unit::ButtonClosePress, [this] { Answer(false); });
}

void ItemAwardWindowController::ShowSkin(const Texture* sprite, std::string title, Action<bool> onClosed)
{
    // A showing that is still unanswered loses its callback here, uncalled.
    _onClosed = std::move(onClosed);
    const ItemAwardWindowData data{.Sprite = sprite,
                                   .Title = std::move(title),
                                   .ButtonText = _translator.Get("SELECT"),
                                   .Caption = "",
                                   .ContentType = EItemAwardContentType::Skin};
    _binder.InvokeEvent(Unit::Show, data);
}

void ItemAwardWindowController::ShowCurrency(ECurrencyType currencyType, std::string title, std::string caption,
                                             Action<bool> onClosed)
{
    _onClosed = std::move(onClosed);
    const ItemAwardWindowData data{.Sprite = _icons.GetCurrencyBigSprite(currencyType),
                                   .Title = std::move(title),
                                   .ButtonText = _translator.Get("TAKE"),
                                   .Caption = std::move(caption),
                                   .ContentType = EItemAwardContentType::Currency};
    _binder.InvokeEvent(Unit::Show, data);
}

void ItemAwardWindowController::Answer(bool mainButton)
{
    // Once only: the caller closes the window from its callback.
    const auto onClosed = std::exchange(_onClosed, nullptr);
    // With _onClosed already empty, the callback may show the next award and the new callback
    // survives.
    onClosed(mainButton);
}

} // namespace vexmoor
