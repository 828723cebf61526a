#pragma once

#include "frame/binder/Binder.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(ERateMeWindowLogicUnit, Show, Close, CloseButtonPress, RateButtonPress, StarsPress)

/// Asks for one to five stars. Each callback replaces the earlier one.
class IRateMeWindowController : public ILogic<ERateMeWindowLogicUnit>, public IWindow
{
public:
    virtual void SetOnClose(Action<> onClose) = 0;
    virtual void SetOnStars(Action<int> onStars) = 0;
};

class IRateMeWindowBuilder
{
public:
    virtual ~IRateMeWindowBuilder() = default;

    /// Opens the window, unless it has ever been opened.
    virtual void Build() = 0;
};

} // namespace vexmoor
