#pragma once

#include "engine/scene/Component.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

/// The lobby's main menu window: the panel under the tab bar, faded in and out with its group.
class LobbyMainMenuPanel final : public Component, public IWindow
{
public:
    void Show() override;
    void Close() override;
};

} // namespace vexmoor
