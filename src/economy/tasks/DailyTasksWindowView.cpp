/*
 * Shows the daily task panel, its slots and the dialogue for finishing a task early, and leaves
 * the decisions to the logic behind them. ReadFields ties the members to named parts. The slot
 * view is driven by direct calls and hands a click to the action last set. The panel and the
 * dialogue listen to binder events, and the dialogue's buttons send events back.
 */
#include "economy/tasks/DailyTasksWindowView.h"

#include "economy/common/DigitPattern.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(DailyTaskView);
VX_COMPONENT(DailyTasksWindowView);
VX_COMPONENT(DailyTaskSkipMessageView);

void DailyTaskView::ReadFields(FieldReader& fields)
{
    // The strings are the keys by which the parts are found, so renaming one means changing the
    // data that supplies it too.
    fields.Require("iconArea", _iconArea)
        .Require("contentArea", _contentArea)
        .Require("lockArea", _lockArea)
        .Require("lockTimer", _lockTimerText)
        .Require("caption", _captionText)
        .Require("progress", _progressText)
        .Require("progressFill", _progressFill)
        .Require("rewardImage", _rewardImage)
        .Require("rewardValue", _rewardValue)
        .Require("skipTimer", _skipTimer)
        .Require("action", _actionButton)
        .Require("actionText", _actionButtonText);
}

void DailyTaskView::OnCreated()
{
    _actionButton->OnClick += {this, [this] {
                                   // The action is copied before the call because it may set
                                   // another one through SetActionCallback, which would replace
                                   // the one that is still running.
                                   const auto onAction = _onAction;
                                   onAction();
                               }};
}

void DailyTaskView::SetLockState(bool locked)
{
    // The lock and the task's own parts take turns, so the two faces of the slot don't overlap.
    _iconArea->SetActive(!locked);
    _contentArea->SetActive(!locked);
    _lockArea->SetActive(locked);
}

void DailyTaskView::SetLockTimerText(const std::string& text)
{
    _lockTimerText->SetText(text);
}

void DailyTaskView::SetInfo(const std::string& caption, const std::string& progressText, float progressValue)
{
    _captionText->SetText(caption);
    _progressText->SetText(progressText);
    _progressFill->SetFillAmount(progressValue);
}

void DailyTaskView::SetReward(const Texture* icon, int value)
{
    _rewardImage->SetSprite(icon);
    _rewardValue->SetText(GroupedDigits(value));
}

void DailyTaskView::SetSkipInfo(const std::string& timerText, const std::string& buttonText, bool interactable)
{
    _skipTimer->SetText(timerText);
    // An empty text hides the whole timer. The controller passes one when the wait is over.
    _skipTimer->Object().SetActive(!timerText.empty());
    _actionButtonText->SetText(buttonText);
    _actionButton->SetInteractable(interactable);
}

void DailyTaskView::SetTakeRewardInfo(const std::string& buttonText)
{
    // Hides a countdown that may be left from the time when the task was unfinished.
    _skipTimer->Object().SetActive(false);
    _actionButtonText->SetText(buttonText);
    _actionButton->SetInteractable(true);
}

void DailyTasksWindowView::ReadFields(FieldReader& fields)
{
    fields.Require("list", _parent);
}

void DailyTasksWindowView::BinderInitialize()
{
    _binder.AddListenerObject(EDailyTasksWindowLogicUnit::AttachObject, [this](IDailyTaskElement& element) {
        // The cast reaches the scene object behind the interface. An element that isn't a
        // Component makes it throw std::bad_cast.
        ui::Rect::Of(dynamic_cast<Component&>(element).Object()).AttachTo(*_parent);
    });
}

using SkipUnit = EDailyTaskSkipMessageLogicUnit;

void DailyTaskSkipMessageView::ReadFields(FieldReader& fields)
{
    fields.Require("title", _textMessageTitle)
        .Require("skipText", _textSkipMessage)
        .Require("doneText", _textComplitedMessage)
        .Require("skipPrice", _textSkipPrice)
        .Require("donePrice", _textComplitedPrice)
        .Require("skipIcon", _imageCurrencySkip)
        .Require("doneIcon", _imageCurrencyComplited)
        .Require("apply", _buttonApply)
        .Require("cancel", _buttonCancel)
        .Require("priceGroup", _gameObjectSkip);
}

void DailyTaskSkipMessageView::BinderInitialize()
{
    // Both listeners capture the group by reference, so it must live as long as they do.
    auto& group = Object().RequireComponent<ui::CanvasGroup>();
    _binder.AddListenerObject(SkipUnit::Show, [this, &group](const DailyTaskSkipMessageWindowData& data) {
        group.SetShown(true);
        Show(data);
    });
    _binder.AddListenerObject(SkipUnit::Close, [&group] { group.SetShown(false); });
    // A press is just passed on. The view stays up until a Close event arrives, which lets the
    // logic keep it open while a video runs.
    _buttonApply->OnClick += _binder.Invoker(SkipUnit::ButtonApplyPress);
    _buttonCancel->OnClick += _binder.Invoker(SkipUnit::ButtonCancelPress);
}

void DailyTaskSkipMessageView::Show(const DailyTaskSkipMessageWindowData& data)
{
    _textMessageTitle->SetText(data.Message);
    _textSkipMessage->SetText(data.MessageSkip);
    _textComplitedMessage->SetText(data.MessageComplited);
    _textSkipPrice->SetText(GroupedDigitsOrZero(data.PriceSkip));
    _textComplitedPrice->SetText(GroupedDigitsOrZero(data.PriceComplited));
    _imageCurrencySkip->SetSprite(data.SpriteSkipIcon);
    _imageCurrencyComplited->SetSprite(data.SpriteComplitedIcon);
    // The cancel button isn't touched here, so turning off apply leaves the way out as it was.
    _buttonApply->SetInteractable(data.ButtonApplyEnable);
    _gameObjectSkip->SetActive(data.IsShowSkipPrice);
}

} // namespace vexmoor
