/*
 * Declares the factory that turns a weapon key and an owning character into an IWeapon. The
 * signatures of the private steps set their order: the logic takes the model and the aim behavior
 * by reference, so both must exist before it is made, and the view is added to a model that
 * already exists. The services these steps may need come in through the constructor and are held
 * for the factory's whole life.
 */
#pragma once

#include "contracts/weapons/IWeapon.h"

namespace vexmoor
{

// Forward declarations are enough because this header only names these types in references; code
// that calls into them needs their full headers.
class Arena;
class IAudioController;
class IBulletFactory;
class ICameraControllerSwitcher;
class ICharactersStorage;
class IDispersionBehavior;
class IEngineAPI;
class IEngineEventMediator;
class IEngineTimeProvider;
class IHudController;
class IInputController;
class INetworkTimeProvider;
class IPoolWrapper;
class Random;
class WeaponBase;
class WeaponView;

class WeaponFactory final : public IWeaponFactory
{
public:
    WeaponFactory(IWeaponDataProvider& dataProvider, IBulletFactory& bulletFactory, IPoolWrapper& poolWrapper,
                  IEngineTimeProvider& timeProvider, IEngineEventMediator& eventMediator, IHudController& hudController,
                  ICameraControllerSwitcher& cameraSwitcher, IInputController& inputController,
                  IAudioController& audioController, ICharactersStorage& charactersStorage, IEngineAPI& engineApi,
                  INetworkTimeProvider& networkTime, Random& random, Arena& arena);

    // The result is a reference, so there is no null to test for; the key is only a view, whose
    // characters must stay alive during the call.
    IWeapon& CreateWeapon(std::string_view weaponKey, ICharacter& owner) override;

private:
    GameObject& SpawnModel(std::string_view weaponKey, const ICharacter& owner);
    WeaponBase& CreateLogic(std::string_view weaponKey, const WeaponData& data, ICharacter& owner, GameObject& model,
                            IWeaponAimBehavior& aimBehavior);
    WeaponView& AddView(GameObject& model, const WeaponData& data, const ICharacter& owner);
    IWeaponAimBehavior& CreateAimBehavior(const WeaponData& data, const ICharacter& owner);
    IDispersionBehavior& CreateDispersionBehavior(const WeaponData& data);

    // References cannot be rebound, so the factory cannot be assigned to, and each service must
    // outlive it.
    IWeaponDataProvider& _dataProvider;
    IBulletFactory& _bulletFactory;
    IPoolWrapper& _poolWrapper;
    IEngineTimeProvider& _timeProvider;
    IEngineEventMediator& _eventMediator;
    IHudController& _hudController;
    ICameraControllerSwitcher& _cameraSwitcher;
    IInputController& _inputController;
    IAudioController& _audioController;
    ICharactersStorage& _charactersStorage;
    IEngineAPI& _engineApi;
    INetworkTimeProvider& _networkTime;
    Random& _random;
    Arena& _arena;
};

} // namespace vexmoor
