/*
 * Declares the two views of the shop: the element that shows one skin and the panel that holds the
 * list of them. The element knows nothing of prices or ownership rules; the controller tells it
 * what to show through IShopSkinElement.
 */
#pragma once

#include "economy/common/EconomyElements.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "frame/binder/View.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui

/// One skin of the shop, out of the "SkinElement" pool.
class ShopSkinView final : public Component, public IShopSkinElement
{
public:
    void SetNameText(const std::string& text) override;
    void SetIcon(const Texture* icon) override;
    void SetIsBuyedState(bool owned) override;
    void SetSelectState(bool selected, const std::string& text) override;
    void SetPriceImage(const Texture* icon) override;
    void SetPriceText(const std::string& text) override;
    bool IsButtonBuyEnable() const override;
    void SetButtonBuyEnable(bool enable) override;
    // Replaces the callback of an earlier use; the button looks it up at each press, so no new
    // subscription is needed.
    void SetBuyCallback(Action<> onBuy) override { _onBuy = std::move(onBuy); }
    void SetSelectCallback(Action<> onSelect) override { _onSelect = std::move(onSelect); }
    void SetSiblingIndex(int index) override;

private:
    void ReadFields(FieldReader& fields) override;
    void OnCreated() override;

    // Bound by ReadFields, so the setters need the fields read first.
    Handle<ui::Text> _skinNameText;
    Handle<ui::Image> _skinIconImage;
    Handle<ui::Image> _priceImage;
    Handle<ui::Text> _priceText;
    Handle<ui::Button> _buyButton;
    Handle<ui::Button> _selectButton;
    Handle<ui::Text> _selectButtonText;
    Action<> _onBuy;
    Action<> _onSelect;
};

/// The skins shop's panel, on the object with its canvas group.
class ShopSkinsView final : public View<EShopSkinsLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    Handle<ui::Button> _openBankButton;
    Handle<ui::Button> _closeBankButton;
    // Parent of the elements that arrive through AttachSkinView.
    Handle<GameObject> _skinsParent;
};

} // namespace vexmoor
