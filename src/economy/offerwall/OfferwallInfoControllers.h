/*
 * Two versions of the offer button's logic behind one interface, the hub's with translated text
 * and an icon, the battle's without. Each remembers in a flag that it has been shown, and that
 * flag decides whether ShowButton does anything.
 */
#pragma once

#include "contracts/economy/IOfferwall.h"
#include "engine/core/Handle.h"

namespace vexmoor
{

class IIconsDataProvider;
class ITranslator;

/// The flashing offer button of the hub, with its label and the prize's currency.
class OfferwallInfoControllerLobby final : public IOfferwallInfoController, public Tracked
{
public:
    OfferwallInfoControllerLobby(ITranslator& translator, IIconsDataProvider& icons);

    void SetOnOfferwallButtonPress(Action<> onPress) override { _onPress = std::move(onPress); }
    // Changes the mark alone and sends nothing to the view. Passing false lets the next ShowButton
    // work again; passing true makes it do nothing.
    void SetIsShowOfferwall(bool isShow) override { _isShown = isShow; }
    void ShowButton(const OfferItemData& offer) override;
    void HideButton() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void Relabel();

    ITranslator& _translator;
    IIconsDataProvider& _icons;
    Action<> _onPress;
    bool _isShown = false;
};

/// The battle's reward button for an offer.
class OfferwallInfoControllerGame final : public IOfferwallInfoController, public Tracked
{
public:
    void SetOnOfferwallButtonPress(Action<> onPress) override { _onPress = std::move(onPress); }
    void SetIsShowOfferwall(bool isShow) override { _isShown = isShow; }
    void ShowButton(const OfferItemData& offer) override;
    void HideButton() override;
    void Dispose() override { _onPress = {}; }

private:
    void BinderInitialize() override;

    Action<> _onPress;
    bool _isShown = false;
};

} // namespace vexmoor
