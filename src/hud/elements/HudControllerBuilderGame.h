#pragma once

#include "engine/core/Handle.h"
#include "hud/elements/IHudControllerBuilder.h"

namespace vexmoor
{

class IHudController;

class HudControllerBuilderGame final : public IHudControllerBuilder, public Tracked
{
public:
    explicit HudControllerBuilderGame(IHudController& hudController) : _hudController(hudController) {}

    void Build(IPlayer& player) override;

private:
    /// The fists have a button of their own, and a firearm has four.
    void ShowButtonsFor(const IPlayer& player);

    IHudController& _hudController;
};

} // namespace vexmoor
