#pragma once

#include "hud/damage/IDamageIndicator.h"

namespace vexmoor
{

class ICharactersStorage;
class IHudController;

class DamageIndicatorController final : public IDamageIndicator, public Tracked
{
public:
    DamageIndicatorController(ICharactersStorage& characters, IHudController& hud) : _characters(characters), _hud(hud)
    {
    }

    static float IntensityOf(int damage);
    /// The sector in which an offset from the player lies, for a player who faces that yaw.
    static int DirectionOf(Vector3 offset, float yaw);

    void Initialize(IPlayer& player) override;

private:
    void ShowHit(const IPlayer& player, int damageOwnerId, int damage);

    ICharactersStorage& _characters;
    IHudController& _hud;
};

} // namespace vexmoor
