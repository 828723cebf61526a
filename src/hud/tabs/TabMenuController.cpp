/*
 * Carries requests to open a tab to the tab view as binder events, and carries the view's notice
 * of a changed tab back to the subscribers. OpenTab calls no subscriber itself: they are called
 * only when the OnChangeTab event arrives.
 */
#include "hud/tabs/TabMenuController.h"

namespace vexmoor
{

void TabMenuController::BinderInitialize()
{
    _binder.AddListenerObject(ETabMenuLogicUnit::OnChangeTab, this, &TabMenuController::OnChangeTab);
}

void TabMenuController::OpenTab(EGameTabType windowType)
{
    _binder.InvokeEvent(ETabMenuLogicUnit::OpenTab, windowType);
}

void TabMenuController::SubscribeOnChangeTab(Action<EGameTabType> onChange)
{
    if (std::ranges::find(_onChangeActions, onChange) == _onChangeActions.end())
        _onChangeActions.push_back(std::move(onChange));
}

void TabMenuController::UnSubscribeOnChangeTab(const Action<EGameTabType>& onChange)
{
    // Removing a callback that is not in the list changes nothing.
    std::erase(_onChangeActions, onChange);
}

void TabMenuController::OnChangeTab(EGameTabType windowType)
{
    // A subscriber may change the list.
    const auto subscribers = _onChangeActions;
    for (const Action<EGameTabType>& onChange : subscribers)
        if (onChange)
            onChange(windowType);
}

} // namespace vexmoor
