#pragma once

#include "characters/routing/IInputBuilder.h"
#include "contracts/hud/EGameWindowType.h"
#include "engine/core/Math.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IAirplaneController;
class IInputController;

/// In the airplane, where the player can only look around. The landing sequence adds the jump button.
class LandingInputBuilder final : public IInputBuilder, public Tracked
{
public:
    LandingInputBuilder(IInputController& input, IAirplaneController& airplane, IWindowFSM<EGameWindowType>& windows)
        : _input(input), _airplane(airplane), _windows(windows)
    {
    }

    void BuildLocalPlayerInput(IPlayer& player) override;
    void Dispose() override {}

private:
    void Aim(Vector2 delta);

    IInputController& _input;
    IAirplaneController& _airplane;
    IWindowFSM<EGameWindowType>& _windows;
};

} // namespace vexmoor
