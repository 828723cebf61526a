#pragma once

#include "characters/input/InputController.h"
#include "frame/config/ConfigsProvider.h"
#include "hud/elements/HudController.h"
#include "support/Fingers.h"
#include "weapons/ArmoryTest.h"

namespace vexmoor
{

/// What puts the HUD's controls out of a thumb's way, a line each: those smaller than a fingertip, those too near an
/// edge of the screen, and those in the middle of its upper half, where neither thumb reaches while the hands hold
/// the phone.
std::vector<std::string> ThumbFaults(Engine& engine);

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
