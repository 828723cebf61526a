/*
 * Shows the page of the requested tab, hides the others and reports the change, with OpenTab
 * events and button clicks ending in the same method.
 */
#include "hud/tabs/TabMenuControllerView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"

namespace vexmoor
{

VX_COMPONENT(TabMenuControllerView);

void TabMenuControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("tabInfos", _tabInfos);
}

void TabMenuControllerView::BinderInitialize()
{
    _binder.AddListenerObject(ETabMenuLogicUnit::OpenTab, this, &TabMenuControllerView::OpenTab);
    for (const TabInfo& tab : _tabInfos)
        tab.Button->OnClick += {this, [this, type = tab.WindowType] { OpenTab(type); }};
}

void TabMenuControllerView::OpenTab(EGameTabType windowType)
{
    // A type that no entry has hides every page and sends no event.
    for (const TabInfo& tab : _tabInfos)
    {
        tab.Window->SetActive(tab.WindowType == windowType);
        if (tab.WindowType == windowType)
            _binder.InvokeEvent(ETabMenuLogicUnit::OnChangeTab, windowType);
    }
}

} // namespace vexmoor
