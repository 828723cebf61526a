#pragma once

#include "contracts/hud/EGameWindowType.h"
#include "frame/fsm/FsmController.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IInputController;

/// Opens and closes a battle's windows, and sets the cursor and input locks that go with them.
class GameWindowFsm final : public IWindowFSM<EGameWindowType>, public Tracked
{
public:
    GameWindowFsm(IWindowController<EGameWindowType>& windowController, IInputController& inputController)
        : _windowController(windowController), _inputController(inputController)
    {
    }

    EGameWindowType CurrentState() const override { return _fsmController.GetCurrentState(); }
    void Initialize(EGameWindowType start) override;
    void Advance(EGameWindowType target) override;
    void Dispose() override { OnChangeWindow.Clear(); }

private:
    void Allow(EGameWindowType from, std::initializer_list<EGameWindowType> targets);
    /// Leaves the open window and the locks as they are.
    void AllowBackpackAbove(EGameWindowType window);
    void Enter(EGameWindowType window);

    IWindowController<EGameWindowType>& _windowController;
    IInputController& _inputController;
    FsmController<EGameWindowType> _fsmController;
};

} // namespace vexmoor
