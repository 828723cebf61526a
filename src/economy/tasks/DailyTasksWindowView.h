/*
 * Declares the views of the daily tasks: a slot, the panel that collects the slots and the
 * confirming dialogue. The slot implements IDailyTaskElement, through which the controller drives
 * it, while the other two are views over a binder and get their work as events.
 */
#pragma once

#include "economy/common/EconomyElements.h"
#include "economy/tasks/IDailyTasksWindow.h"
#include "frame/binder/View.h"

namespace vexmoor
{

namespace ui
{
// Forward declarations are enough for the handles below; the source file includes the full types.
class Button;
class Image;
class Text;
} // namespace ui

/// One task slot, out of the "DailyTask" pool.
class DailyTaskView final : public Component, public IDailyTaskElement
{
public:
    void SetLockState(bool locked) override;
    void SetLockTimerText(const std::string& text) override;
    void SetInfo(const std::string& caption, const std::string& progressText, float progressValue) override;
    void SetReward(const Texture* icon, int value) override;
    // An empty timerText hides the timer.
    void SetSkipInfo(const std::string& timerText, const std::string& buttonText, bool interactable) override;
    void SetTakeRewardInfo(const std::string& buttonText) override;
    // Replaces the action before it, so a click runs the last one set.
    void SetActionCallback(Action<> onAction) override { _onAction = std::move(onAction); }

private:
    void ReadFields(FieldReader& fields) override;
    void OnCreated() override;

    // ReadFields fills these handles, so it must run before the setters are used.
    Handle<GameObject> _iconArea;
    Handle<GameObject> _contentArea;
    Handle<GameObject> _lockArea;
    Handle<ui::Text> _lockTimerText;
    Handle<ui::Text> _captionText;
    Handle<ui::Text> _progressText;
    Handle<ui::Image> _progressFill;
    Handle<ui::Image> _rewardImage;
    Handle<ui::Text> _rewardValue;
    Handle<ui::Text> _skipTimer;
    Handle<ui::Button> _actionButton;
    Handle<ui::Text> _actionButtonText;
    Action<> _onAction;
};

/// The panel that holds the slots.
class DailyTasksWindowView final : public View<EDailyTasksWindowLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    // The object under which a slot is placed when AttachObject arrives.
    Handle<GameObject> _parent;
};

/// The dialogue that confirms finishing a task early.
class DailyTaskSkipMessageView final : public View<EDailyTaskSkipMessageLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;
    void Show(const DailyTaskSkipMessageWindowData& data);

    Handle<ui::Text> _textMessageTitle;
    Handle<ui::Text> _textSkipMessage;
    Handle<ui::Text> _textComplitedMessage;
    Handle<ui::Text> _textSkipPrice;
    Handle<ui::Text> _textComplitedPrice;
    Handle<ui::Image> _imageCurrencySkip;
    Handle<ui::Image> _imageCurrencyComplited;
    Handle<ui::Button> _buttonApply;
    Handle<ui::Button> _buttonCancel;
    // Switched as a whole by IsShowSkipPrice.
    Handle<GameObject> _gameObjectSkip;
};

} // namespace vexmoor
