#pragma once

#include "characters/player/StatisticContainer.h"
#include "contracts/characters/IPlayer.h"

namespace vexmoor
{

class Player final : public IPlayer, public Tracked
{
public:
    static constexpr float DefaultMoveSpeedFactor = 1;
    static constexpr float AimingMoveSpeedFactor = 0.7f;
    static constexpr float InvulnerabilityTime = 3;

    Player(bool isLocal, ICharacterModel& model, INetworkContainer& networkContainer,
           IAvatarsContainer& avatarsContainer, IWeaponsContainer& weaponsContainer, IInventory& inventory);

    int Id() const override { return NetworkdId(); }
    int NetworkdId() const override;
    bool IsLocal() const override { return _isLocal; }
    bool IsBot() const override { return false; }
    bool IsLive() const { return _model.IsLive(); }
    bool IsInvulnerability() const override;
    const std::string& Nickname() const override { return _model.Nickname(); }
    Vector3 Position() const override { return _model.Position(); }
    ECameraControllerType CameraControllerType() const override { return _cameraControllerType; }

    ICharacterModel& Model() const override { return _model; }
    INetworkContainer& NetworkContainer() const override { return _networkContainer; }
    IAvatarsContainer& AvatarsContainer() const override { return _avatarsContainer; }
    IWeaponsContainer& WeaponsContainer() const override { return _weaponsContainer; }
    IStatisticContainer& StatisticContainer() const override { return _statisticContainer; }
    IInventory& Inventory() const override { return _inventory; }
    IAvatarHittingController& AvatarHittingController() const override;
    IAvatarAnimationController& AvatarAnimationController() const override;
    vexmoor::AvatarTransformPoints& AvatarTransformPoints() const override { return *_avatarTransformPoints; }

    IPlayer& Build(ICharactersStorage& storage) override;
    void Die() override;
    void Spawn() override;
    /// A player's object goes with its network object, or with the scene.
    void Destroy() override {}
    void StartInvulnerability() override { SetInvulnerability(InvulnerabilityTime); }
    void BreakInvulnerability() override { SetInvulnerability(0); }
    void SetAvatarTransformPoints(vexmoor::AvatarTransformPoints& points) override;
    void SetCameraControllerType(ECameraControllerType type) override { _cameraControllerType = type; }
    void Dispose() override;

private:
    void OnChangeAimState(bool isAiming);
    void SetInvulnerability(float seconds);

    bool _isLocal;
    ICharacterModel& _model;
    INetworkContainer& _networkContainer;
    IAvatarsContainer& _avatarsContainer;
    IWeaponsContainer& _weaponsContainer;
    IInventory& _inventory;
    mutable vexmoor::StatisticContainer _statisticContainer;
    Handle<vexmoor::AvatarTransformPoints> _avatarTransformPoints;
    ECameraControllerType _cameraControllerType = ECameraControllerType::None;
    ICharactersStorage* _charactersStorage = nullptr;
};

} // namespace vexmoor
