#pragma once

#include "frame/binder/View.h"
#include "hud/tabs/ITabMenuController.h"

#include <boost/describe/class.hpp>

namespace vexmoor
{

namespace ui
{
class Button;
} // namespace ui

/// A tab button and the page that it opens.
struct TabInfo
{
    Handle<ui::Button> Button;
    EGameTabType WindowType{};
    Handle<GameObject> Window;
};
BOOST_DESCRIBE_STRUCT(TabInfo, (), (Button, WindowType, Window))

class TabMenuControllerView final : public View<ETabMenuLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OpenTab(EGameTabType windowType);

    /// In the order they are shown.
    std::vector<TabInfo> _tabInfos;
};

} // namespace vexmoor
