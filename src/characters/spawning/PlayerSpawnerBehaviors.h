#pragma once

#include "characters/spawning/IPlayerSpawnerBehavior.h"

namespace vexmoor
{

class ICharactersStorage;
class IGameRoundController;
class IGameRoundLandingAreaController;
class IHudController;
class IInputController;
class IScreenFadeController;

/// The hub's spawner. Its steps are also those of the battle's.
class PlayerSpawnerBehaviorBase : public IPlayerSpawnerBehavior, public Tracked
{
public:
    PlayerSpawnerBehaviorBase(IScreenFadeController& fade, ICharactersStorage& characters, IInputController& input)
        : _fade(fade), _characters(characters), _input(input)
    {
    }

    void SpawnPlayer(IPlayer& player, const SpawnPointInfo& spawnPoint, bool invulnerability) override;
    void SpawnPlayerWithFade(IPlayer& player, const SpawnPointInfo& spawnPoint, bool invulnerability,
                             Action<> onSpawning) override;
    void SpawnPlayerAirdrop(IPlayer& player, const SpawnPointInfo& spawnPoint) override;

private:
    /// Asked when the screen is dark; if not, it stays dark.
    virtual bool MaySpawn() const { return true; }
    virtual void SetHudShown(bool /*isShown*/) {}
    virtual void Announce(IPlayer& /*player*/, bool /*isAirdropSpawn*/, bool /*invulnerability*/) {}

    void Spawn(IPlayer& player, const SpawnPointInfo& spawnPoint, bool isAirdropSpawn, bool invulnerability);
    void ShowRemotePlayers();

    IScreenFadeController& _fade;
    ICharactersStorage& _characters;
    IInputController& _input;
};

/// The battle's spawner also tells the other clients, hides the HUD while it fades, and respects the round.
class PlayerSpawnerBehaviorGame final : public PlayerSpawnerBehaviorBase
{
public:
    PlayerSpawnerBehaviorGame(IGameRoundLandingAreaController& landingArea, IGameRoundController& round,
                              IScreenFadeController& fade, ICharactersStorage& characters, IInputController& input,
                              IHudController& hud)
        : PlayerSpawnerBehaviorBase(fade, characters, input), _landingArea(landingArea), _round(round), _hud(hud)
    {
    }

private:
    bool MaySpawn() const override;
    void SetHudShown(bool isShown) override;
    void Announce(IPlayer& player, bool isAirdropSpawn, bool invulnerability) override;

    IGameRoundLandingAreaController& _landingArea;
    IGameRoundController& _round;
    IHudController& _hud;
};

} // namespace vexmoor
