/*
 * Declares the bank's panel and a product row. The row knows nothing of products or cooldowns: the
 * controller hands it finished texts and two callbacks, so it can serve another product once these
 * are set again.
 */
#pragma once

#include "economy/bank/IShopBankController.h"
#include "economy/common/EconomyElements.h"
#include "frame/binder/View.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui

/// One product row, out of the "IAPElement" pool.
class ShopIAPView final : public Component, public IShopIAPElement
{
public:
    void SetIcon(const Texture* icon) override;
    void SetAmountText(const std::string& text) override;
    void SetPriceImage(const Texture* icon) override;
    void SetPriceText(const std::string& text) override;
    void SetCooldownShown(bool shown) override;
    void SetCountdownSource(Callback<TimeSpan()> remaining) override { _remaining = std::move(remaining); }
    void SetBuyCallback(Action<> onBuy) override { _onBuy = std::move(onBuy); }

private:
    void ReadFields(FieldReader& fields) override;
    // Hooks the button once; SetBuyCallback then only swaps _onBuy, which is read at each press.
    void OnCreated() override;
    void OnUpdate(float deltaTime) override;

    Handle<ui::Image> _iconImage;
    Handle<ui::Text> _amountText;
    Handle<ui::Image> _priceImage;
    Handle<ui::Text> _priceText;
    Handle<ui::Button> _buyButton;
    Handle<GameObject> _cooldownLayout;
    Handle<ui::Text> _cooldownText;
    Action<> _onBuy;
    // While set, it decides on each update whether the row rests, and so overrides an earlier
    // SetCooldownShown.
    Callback<TimeSpan()> _remaining;
};

/// The bank's panel, on the object with its canvas group.
class ShopBankView final : public View<EShopBankLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    Handle<ui::Button> _openSkinsButton;
    Handle<ui::Button> _closeBankButton;
    // Parent of the rows that AttachView brings.
    Handle<GameObject> _iapsParent;
};

} // namespace vexmoor
