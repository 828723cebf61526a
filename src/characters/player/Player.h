/*
 * Declares the character that is not a bot: the shared parts come from CharacterParts, and the
 * network and avatar parts are added here. The parts passed in are held by reference and must
 * outlive it, yet its Dispose also disposes of the model, the weapons and the inventory.
 */
#pragma once

#include "characters/player/CharacterParts.h"
#include "contracts/characters/IPlayer.h"

namespace vexmoor
{

class Player final : public CharacterParts<IPlayer>, public Tracked
{
public:
    static constexpr float DefaultMoveSpeedFactor = 1;
    static constexpr float AimingMoveSpeedFactor = 0.7f;

    Player(bool isLocal, ICharacterModel& model, INetworkContainer& networkContainer,
           IAvatarsContainer& avatarsContainer, IWeaponsContainer& weaponsContainer, IInventory& inventory);

    // The registry finds characters by this id, so the attackers and assistants of a death resolve
    // to a player only once its network id is set.
    int Id() const override { return NetworkdId(); }
    int NetworkdId() const override;
    bool IsBot() const override { return false; }
    bool IsLive() const { return _model.IsLive(); }

    INetworkContainer& NetworkContainer() const override { return _networkContainer; }
    IAvatarsContainer& AvatarsContainer() const override { return _avatarsContainer; }
    IAvatarHittingController& AvatarHittingController() const override;
    IAvatarAnimationController& AvatarAnimationController() const override;

    IPlayer& Build(ICharactersStorage& storage) override;
    void Die() override;
    void Spawn() override;
    /// A player's object goes with its network object, or with the scene.
    void Destroy() override {}
    void Dispose() override;

private:
    void OnChangeAimState(bool isAiming);
    void SetInvulnerability(float seconds) override;

    INetworkContainer& _networkContainer;
    IAvatarsContainer& _avatarsContainer;
};

} // namespace vexmoor
