#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EPlayersTableLogicUnit, Show, AddInfo, Hide, OpenButtonPressed, CloseButtonPressed,
                        SetNumberOfPlayers)

/// The scoreboard window.
class IPlayersTableController : public ILogic<EPlayersTableLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    virtual void SetOnClose(Action<> onClose) = 0;
    /// A change of the scores alone does not refresh the table.
    virtual void UpdatePlayersTable() = 0;
};

} // namespace vexmoor
