/*
 * Declares the controller that stands between code which opens tabs or waits for tab changes and
 * the view that shows the pages.
 */
#pragma once

#include "engine/core/Handle.h"
#include "hud/tabs/ITabMenuController.h"

namespace vexmoor
{

class TabMenuController final : public ITabMenuController, public Tracked
{
public:
    void OpenTab(EGameTabType windowType) override;
    void SubscribeOnChangeTab(Action<EGameTabType> onChange) override;
    void UnSubscribeOnChangeTab(const Action<EGameTabType>& onChange) override;

private:
    void BinderInitialize() override;
    // Runs for tabs opened by a button click too, as the view sends the same event.
    void OnChangeTab(EGameTabType windowType);

    /// No callback twice, in the order they came.
    std::vector<Action<EGameTabType>> _onChangeActions;
};

} // namespace vexmoor
