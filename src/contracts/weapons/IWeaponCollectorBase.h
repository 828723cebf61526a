#pragma once

namespace vexmoor
{

class IPlayer;

/// The hub's weapon pick-up.
class IWeaponCollectorBase
{
public:
    virtual ~IWeaponCollectorBase() = default;

    virtual void Initialize(IPlayer& localPlayer) = 0;
    /// Swaps what the player holds for the weapon under the crosshair, if there is one.
    virtual void TryToCollectWeapon() = 0;
};

} // namespace vexmoor
