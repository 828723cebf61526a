#pragma once

#include "engine/core/Event.h"
#include "engine/device/DateTime.h"

#include <string>

namespace vexmoor
{

class Texture;
struct ShopIAPData;

/// One product row of the bank.
class IShopIAPElement
{
public:
    virtual ~IShopIAPElement() = default;

    virtual void SetIcon(const Texture* icon) = 0;
    virtual void SetAmountText(const std::string& text) = 0;
    /// Hidden when there is no picture.
    virtual void SetPriceImage(const Texture* icon) = 0;
    virtual void SetPriceText(const std::string& text) = 0;
    /// Showing the rest disables the buy control; hiding it enables it.
    virtual void SetCooldownShown(bool shown) = 0;
    /// Asked every frame for the rest that remains, which the row then shows; an empty one leaves the row as it is.
    virtual void SetCountdownSource(Callback<TimeSpan()> remaining) = 0;
    /// Replaces every earlier press handler.
    virtual void SetBuyCallback(Action<> onBuy) = 0;
};

/// One skin of the skins shop.
class IShopSkinElement
{
public:
    virtual ~IShopSkinElement() = default;

    virtual void SetNameText(const std::string& text) = 0;
    virtual void SetIcon(const Texture* icon) = 0;
    /// True shows the select control in place of the buy control.
    virtual void SetIsBuyedState(bool owned) = 0;
    /// The select control can be pressed only when the skin is not the selected one.
    virtual void SetSelectState(bool selected, const std::string& text) = 0;
    /// Hidden when there is no picture.
    virtual void SetPriceImage(const Texture* icon) = 0;
    virtual void SetPriceText(const std::string& text) = 0;
    virtual bool IsButtonBuyEnable() const = 0;
    virtual void SetButtonBuyEnable(bool enable) = 0;
    /// Each replaces every earlier press handler of its control.
    virtual void SetBuyCallback(Action<> onBuy) = 0;
    virtual void SetSelectCallback(Action<> onSelect) = 0;
    /// Its place among the shop's entries, from 0.
    virtual void SetSiblingIndex(int index) = 0;
};

/// One slot of the daily tasks panel.
class IDailyTaskElement
{
public:
    virtual ~IDailyTaskElement() = default;

    /// Locked shows only the lock area.
    virtual void SetLockState(bool locked) = 0;
    virtual void SetLockTimerText(const std::string& text) = 0;
    virtual void SetInfo(const std::string& caption, const std::string& progressText, float progressValue) = 0;
    virtual void SetReward(const Texture* icon, int value) = 0;
    /// An empty timer text hides the timer.
    virtual void SetSkipInfo(const std::string& timerText, const std::string& buttonText, bool interactable) = 0;
    virtual void SetTakeRewardInfo(const std::string& buttonText) = 0;
    /// Replaces every earlier press handler of the action control.
    virtual void SetActionCallback(Action<> onAction) = 0;
};

} // namespace vexmoor
