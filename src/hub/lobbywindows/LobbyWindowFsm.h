#pragma once

#include "contracts/hub/LobbyWindowTypes.h"
#include "frame/fsm/FsmController.h"
#include "frame/fsm/StateController.h"
#include "frame/windows/WindowController.h"

namespace vexmoor
{

/// Which of the lobby's windows are up. Every way into a window closes all others first; the shops keep the tab bar
/// above them, and the mode selection keeps the main menu beneath it.
class LobbyWindowFsm final : public IWindowFSM<ELobbyWindowType>, public Tracked
{
public:
    explicit LobbyWindowFsm(IWindowController<ELobbyWindowType>& windows);

    ELobbyWindowType CurrentState() const override { return _fsm.GetCurrentState(); }
    /// Sets the current window without showing anything.
    void Initialize(ELobbyWindowType windowType) override { _fsm.Initialize(windowType); }
    /// Tells of every request that is allowed, also of one for the window that is up already.
    void Advance(ELobbyWindowType windowType) override;
    void Dispose() override { OnChangeWindow.Clear(); }

private:
    void Enter(ELobbyWindowType windowType);

    IWindowController<ELobbyWindowType>& _windows;
    FsmController<ELobbyWindowType> _fsm;
};

} // namespace vexmoor
