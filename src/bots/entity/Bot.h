#pragma once

#include "bots/entity/IBot.h"
#include "characters/player/StatisticContainer.h"

namespace vexmoor
{

/// Holds a bot's parts together. It knows nothing of the AI's decisions or of the network.
class Bot final : public IBot, public Tracked
{
public:
    static constexpr float InvulnerabilityTime = 3;

    Bot(int id, bool isLocal, ICharacterModel& model, IBotControllersContainer& controllersContainer,
        IWeaponsContainer& weaponsContainer, IBotAiModel& aiModel, IInventory& inventory);

    int Id() const override { return _id; }
    bool IsLocal() const override { return _isLocal; }
    bool IsBot() const override { return true; }
    bool IsInvulnerability() const override;
    const std::string& Nickname() const override { return _model.Nickname(); }
    Vector3 Position() const override { return _model.Position(); }
    ECameraControllerType CameraControllerType() const override { return _cameraControllerType; }

    ICharacterModel& Model() const override { return _model; }
    IBotAiModel& AiModel() const override { return _aiModel; }
    IWeaponsContainer& WeaponsContainer() const override { return _weaponsContainer; }
    IStatisticContainer& StatisticContainer() const override { return _statisticContainer; }
    IInventory& Inventory() const override { return _inventory; }
    IBotControllersContainer& ControllersContainer() const override { return _controllersContainer; }
    IAvatarHittingController& AvatarHittingController() const override;
    IAvatarAnimationController& AvatarAnimationController() const override;
    vexmoor::AvatarTransformPoints& AvatarTransformPoints() const override;

    void SetAvatarTransformPoints(vexmoor::AvatarTransformPoints& points) override;
    void SetCameraControllerType(ECameraControllerType type) override { _cameraControllerType = type; }
    void SetIsLocal(bool isLocal) override;
    void StartInvulnerability() override { SetInvulnerability(InvulnerabilityTime); }
    void BreakInvulnerability() override { SetInvulnerability(0); }

    IBot& Build(ICharactersStorage& charactersStorage) override;
    void Spawn() override;
    void Die() override;
    void Destroy() override;
    void Dispose() override;

private:
    void SetInvulnerability(float seconds);

    int _id;
    bool _isLocal;
    ICharacterModel& _model;
    IBotControllersContainer& _controllersContainer;
    IWeaponsContainer& _weaponsContainer;
    IBotAiModel& _aiModel;
    IInventory& _inventory;
    mutable vexmoor::StatisticContainer _statisticContainer;
    Handle<vexmoor::AvatarTransformPoints> _avatarTransformPoints;
    ECameraControllerType _cameraControllerType = ECameraControllerType::None;
    /// Set from Build until Destroy.
    ICharactersStorage* _charactersStorage = nullptr;
};

} // namespace vexmoor
