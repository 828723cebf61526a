#pragma once

#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "characters/player/StatisticContainer.h"
#include "contracts/characters/ICharacter.h"

namespace vexmoor
{

class ICharactersStorage;

/// What a player and a bot keep alike: the model with its name and place, the weapons, the inventory, the
/// statistics and the avatar's points. How each is hit, animated and shown blinking is the kind's own.
template <class CharacterInterface> class CharacterParts : public CharacterInterface
{
public:
    static constexpr float InvulnerabilityTime = 3;

    bool IsLocal() const override { return _isLocal; }
    bool IsInvulnerability() const override { return this->AvatarHittingController().IsInvulnerability(); }
    const std::string& Nickname() const override { return _model.Nickname(); }
    Vector3 Position() const override { return _model.Position(); }
    ECameraControllerType CameraControllerType() const override { return _cameraControllerType; }

    ICharacterModel& Model() const override { return _model; }
    IWeaponsContainer& WeaponsContainer() const override { return _weaponsContainer; }
    IStatisticContainer& StatisticContainer() const override { return _statisticContainer; }
    IInventory& Inventory() const override { return _inventory; }
    vexmoor::AvatarTransformPoints& AvatarTransformPoints() const override { return *_avatarTransformPoints; }

    void SetAvatarTransformPoints(vexmoor::AvatarTransformPoints& points) override { _avatarTransformPoints = points; }
    void SetCameraControllerType(ECameraControllerType type) override { _cameraControllerType = type; }
    void StartInvulnerability() override { SetInvulnerability(InvulnerabilityTime); }
    void BreakInvulnerability() override { SetInvulnerability(0); }

protected:
    CharacterParts(bool isLocal, ICharacterModel& model, IWeaponsContainer& weaponsContainer, IInventory& inventory)
        : _isLocal(isLocal), _model(model), _weaponsContainer(weaponsContainer), _inventory(inventory)
    {
    }

    bool _isLocal;
    ICharacterModel& _model;
    IWeaponsContainer& _weaponsContainer;
    IInventory& _inventory;
    mutable vexmoor::StatisticContainer _statisticContainer;
    /// The registry that Build entered it in; null before.
    ICharactersStorage* _charactersStorage = nullptr;

private:
    /// Zero ends it at once.
    virtual void SetInvulnerability(float seconds) = 0;

    Handle<vexmoor::AvatarTransformPoints> _avatarTransformPoints;
    ECameraControllerType _cameraControllerType = ECameraControllerType::None;
};

} // namespace vexmoor
