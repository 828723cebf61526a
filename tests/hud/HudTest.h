#pragma once

#include "characters/input/InputController.h"
#include "contracts/hud/EGameWindowType.h"
#include "frame/config/ConfigsProvider.h"
#include "frame/windows/IWindow.h"
#include "hud/elements/HudController.h"
#include "support/Fingers.h"
#include "weapons/ArmoryTest.h"

namespace vexmoor
{

/// What puts the HUD's controls out of a thumb's way, a line each: those smaller than a fingertip, those too near an
/// edge of the screen, and those in the middle of its upper half, where neither thumb reaches while the hands hold
/// the phone.
std::vector<std::string> ThumbFaults(Engine& engine);

/// Stands in for the battle's window state machine and remembers each window that it was asked for, in turn.
struct WindowSteps final : IWindowFSM<EGameWindowType>
{
    EGameWindowType CurrentState() const override { return Steps.empty() ? EGameWindowType{} : Steps.back(); }
    void Initialize(EGameWindowType) override {}
    void Advance(EGameWindowType windowType) override { Steps.push_back(windowType); }
    void Dispose() override {}

    std::vector<EGameWindowType> Steps;
};

/// The shipped HUD and inventory window over the armory's player, with the real HUD and input controllers.
class HudTest : public ArmoryTest
{
protected:
    HudTest();

    template <class ViewClass, class Logic> Logic& Join(Logic& logic)
    {
        BinderExtension::Bind(logic, engine.RequireComponent<ViewClass>());
        return logic;
    }
    std::string TextOf(const char* path) const;

    GameObject& screen;
    ConfigsProvider configs;
    HudController elements{configs};
    InputController controls;
    Fingers fingers{engine};
};

} // namespace vexmoor
