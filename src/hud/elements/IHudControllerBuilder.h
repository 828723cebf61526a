#pragma once

namespace vexmoor
{

class IPlayer;

/// Gives the HUD the scene's first element states, and keeps its weapon buttons in step with the player's weapon.
class IHudControllerBuilder
{
public:
    virtual ~IHudControllerBuilder() = default;

    virtual void Build(IPlayer& player) = 0;
};

} // namespace vexmoor
