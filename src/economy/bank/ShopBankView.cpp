/*
 * Shows the bank's panel and its product rows. A row passes presses to the buy callback it was
 * given and, on every update, asks its countdown source for the remaining time. The panel shows
 * and hides on the binder's events, hangs arriving rows in its list and sends its two button
 * presses back.
 */
#include "economy/bank/ShopBankView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "frame/binder/ShowOn.h"

namespace vexmoor
{

VX_COMPONENT(ShopIAPView);
VX_COMPONENT(ShopBankView);

using Unit = EShopBankLogicUnit;

void ShopIAPView::ReadFields(FieldReader& fields)
{
    fields.Require("icon", _iconImage)
        .Require("amount", _amountText)
        .Require("priceImage", _priceImage)
        .Require("price", _priceText)
        .Require("buy", _buyButton)
        .Require("cooldown", _cooldownLayout)
        .Require("cooldownText", _cooldownText);
}

void ShopIAPView::OnCreated()
{
    _buyButton->OnClick += {this, [this] {
                                // The copy keeps the handler alive should it replace _onBuy while
                                // it runs.
                                const auto onBuy = _onBuy;
                                onBuy();
                            }};
}

void ShopIAPView::SetIcon(const Texture* icon)
{
    _iconImage->SetSprite(icon);
}

void ShopIAPView::SetAmountText(const std::string& text)
{
    _amountText->SetText(text);
}

void ShopIAPView::SetPriceImage(const Texture* icon)
{
    _priceImage->SetSprite(icon);
    _priceImage->Object().SetActive(icon != nullptr);
}

void ShopIAPView::SetPriceText(const std::string& text)
{
    _priceText->SetText(text);
}

void ShopIAPView::SetCooldownShown(bool shown)
{
    _cooldownLayout->SetActive(shown);
    _buyButton->SetInteractable(!shown);
}

void ShopIAPView::OnUpdate(float)
{
    if (!_remaining)
        return;
    const TimeSpan remaining = _remaining();
    // The row is offered again a moment before the stored instant has passed.
    const bool resting = remaining >= std::chrono::milliseconds(1);
    // Switches the button as well, so a row can be pressed again without any word from the
    // controller.
    SetCooldownShown(resting);
    if (!resting)
        return;
    // Whole hours without padding, as in 3:05:09.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    // For 11109 seconds, 11109 / 3600 = 3, 185 % 60 = 5 and 11109 % 60 = 9. Fractions are cut, so
    // the last second reads 0:00:00.
    _cooldownText->SetText(fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
}

void ShopBankView::ReadFields(FieldReader& fields)
{
    fields.Require("openSkins", _openSkinsButton).Require("close", _closeBankButton).Require("list", _iapsParent);
}

void ShopBankView::BinderInitialize()
{
    ShowCanvasOn(_binder, Object(), Unit::Open, Unit::Close);
    _binder.AddListenerObject(Unit::AttachView, [this](IShopIAPElement& element) {
        // Rows arrive as the bare interface; the cast throws std::bad_cast for an element that is
        // no Component.
        ui::Rect::Of(dynamic_cast<Component&>(element).Object()).AttachTo(*_iapsParent);
    });
    _openSkinsButton->OnClick += _binder.Invoker(Unit::OpenSkinsButtonPressed);
    _closeBankButton->OnClick += _binder.Invoker(Unit::CloseButtonPressed);
}

} // namespace vexmoor
