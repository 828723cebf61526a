#pragma once

#include "characters/routing/IInputBuilder.h"
#include "contracts/hud/EGameWindowType.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IInputController;

/// Under the parachute: the player steers, as gently as the stick is pushed, and looks around.
class AirdropInputBuilder final : public IInputBuilder, public Tracked
{
public:
    AirdropInputBuilder(IInputController& input, IWindowFSM<EGameWindowType>& windows)
        : _input(input), _windows(windows)
    {
    }

    void BuildLocalPlayerInput(IPlayer& player) override;
    void Dispose() override {}

private:
    IInputController& _input;
    IWindowFSM<EGameWindowType>& _windows;
};

} // namespace vexmoor
