/*
 * Connects the shop's widgets with its controller. Each element shows what the controller writes
 * and passes presses to the callbacks it was given, while the panel turns its two buttons into
 * binder events and follows Open and Close with its canvas. An element reaches the panel through
 * AttachSkinView, which places it under the list.
 */
#include "economy/skinshop/ShopSkinsView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "frame/binder/ShowOn.h"

namespace vexmoor
{

VX_COMPONENT(ShopSkinView);
VX_COMPONENT(ShopSkinsView);

using Unit = EShopSkinsLogicUnit;

void ShopSkinView::ReadFields(FieldReader& fields)
{
    fields.Require("name", _skinNameText)
        .Require("icon", _skinIconImage)
        .Require("priceImage", _priceImage)
        .Require("price", _priceText)
        .Require("buy", _buyButton)
        .Require("select", _selectButton)
        .Require("selectText", _selectButtonText);
}

void ShopSkinView::OnCreated()
{
    _buyButton->OnClick += {this, [this] {
                                // A copy, so that the handler may set another callback during the
                                // call without destroying the one being run.
                                const auto onBuy = _onBuy;
                                onBuy();
                            }};
    _selectButton->OnClick += {this, [this] {
                                   const auto onSelect = _onSelect;
                                   onSelect();
                               }};
}

void ShopSkinView::SetNameText(const std::string& text)
{
    _skinNameText->SetText(text);
}

void ShopSkinView::SetIcon(const Texture* icon)
{
    _skinIconImage->SetSprite(icon);
}

// One of the two buttons is active at a time, so an owned skin offers no second purchase.
void ShopSkinView::SetIsBuyedState(bool owned)
{
    _selectButton->Object().SetActive(owned);
    _buyButton->Object().SetActive(!owned);
}

void ShopSkinView::SetSelectState(bool selected, const std::string& text)
{
    // The worn skin's button still shows its caption but cannot be pressed.
    _selectButton->SetInteractable(!selected);
    _selectButtonText->SetText(text);
}

void ShopSkinView::SetPriceImage(const Texture* icon)
{
    _priceImage->SetSprite(icon);
    // Without a sprite the image is hidden rather than left blank.
    _priceImage->Object().SetActive(icon != nullptr);
}

void ShopSkinView::SetPriceText(const std::string& text)
{
    _priceText->SetText(text);
}

bool ShopSkinView::IsButtonBuyEnable() const
{
    return _buyButton->IsInteractable();
}

void ShopSkinView::SetButtonBuyEnable(bool enable)
{
    _buyButton->SetInteractable(enable);
}

void ShopSkinView::SetSiblingIndex(int index)
{
    Object().SetSiblingIndex(static_cast<size_t>(index));
}

void ShopSkinsView::ReadFields(FieldReader& fields)
{
    fields.Require("openBank", _openBankButton).Require("close", _closeBankButton).Require("list", _skinsParent);
}

void ShopSkinsView::BinderInitialize()
{
    ShowCanvasOn(_binder, Object(), Unit::Open, Unit::Close);
    _binder.AddListenerObject(Unit::AttachSkinView, [this](IShopSkinElement& element) {
        // The element has to be a Component as well; the reference cast throws std::bad_cast for
        // any other implementation.
        ui::Rect::Of(dynamic_cast<Component&>(element).Object()).AttachTo(*_skinsParent);
    });
    _openBankButton->OnClick += _binder.Invoker(Unit::OpenBankButtonPressed);
    _closeBankButton->OnClick += _binder.Invoker(Unit::CloseButtonPressed);
}

} // namespace vexmoor
