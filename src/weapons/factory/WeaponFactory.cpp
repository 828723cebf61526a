/*
 * Builds a complete weapon for a character: aim behavior, pooled model, logic and view, joined
 * through binders. The weapon type from the data selects the classes, and the kind of owner
 * decides between local and remote views and whether the aim behavior gets the HUD. CreateWeapon
 * runs the steps in order, as each one needs results of those before it. The logic objects are
 * made in the arena and passed on by reference, so nothing here deletes them.
 */
#include "weapons/factory/WeaponFactory.h"

#include "characters/avatar/AvatarTransformPoints.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/INetworkContainer.h"
#include "contracts/characters/IPlayer.h"
#include "engine/core/Arena.h"
#include "engine/scene/GameObject.h"
#include "frame/pooling/IPoolWrapper.h"
#include "weapons/aim/NormalWeaponAimBehavior.h"
#include "weapons/aim/NothingWeaponAimBehavior.h"
#include "weapons/aim/SniperWeaponAimBehavior.h"
#include "weapons/animator/WeaponAnimatorView.h"
#include "weapons/magazine/DefaultMagazine.h"
#include "weapons/spread/DispersionBehaviors.h"
#include "weapons/views/LocalWeaponViews.h"
#include "weapons/views/RemoteWeaponViews.h"
#include "weapons/weapon/Weapon.h"
#include "weapons/weapon/WeaponDefault.h"

#include <stdexcept>

namespace vexmoor
{

namespace
{

/// How a new model hangs until it is first placed.
constexpr Vector3 UnplacedEulerAngles{-90, 0, 0};

} // namespace

// The references are kept and many are passed on to the weapons, so these services must outlive
// both the factory and what it creates.
WeaponFactory::WeaponFactory(IWeaponDataProvider& dataProvider, IBulletFactory& bulletFactory,
                             IPoolWrapper& poolWrapper, IEngineTimeProvider& timeProvider,
                             IEngineEventMediator& eventMediator, IHudController& hudController,
                             ICameraControllerSwitcher& cameraSwitcher, IInputController& inputController,
                             IAudioController& audioController, ICharactersStorage& charactersStorage,
                             IEngineAPI& engineApi, INetworkTimeProvider& networkTime, Random& random, Arena& arena)
    : _dataProvider(dataProvider), _bulletFactory(bulletFactory), _poolWrapper(poolWrapper),
      _timeProvider(timeProvider), _eventMediator(eventMediator), _hudController(hudController),
      _cameraSwitcher(cameraSwitcher), _inputController(inputController), _audioController(audioController),
      _charactersStorage(charactersStorage), _engineApi(engineApi), _networkTime(networkTime), _random(random),
      _arena(arena)
{
}

IWeapon& WeaponFactory::CreateWeapon(std::string_view weaponKey, ICharacter& owner)
{
    const WeaponData& data = _dataProvider.GetWeaponData(weaponKey);
    // Made before the model is spawned, so a weapon type that is not supported throws before
    // anything is taken from the pool.
    IWeaponAimBehavior& aimBehavior = CreateAimBehavior(data, owner);
    GameObject& model = SpawnModel(weaponKey, owner);
    WeaponBase& weapon = CreateLogic(weaponKey, data, owner, model, aimBehavior);
    // The model now has two bindings: its animator view was bound to the animator controller in
    // CreateLogic, and the view added here is bound to the weapon itself.
    BinderExtension::Bind(weapon, AddView(model, data, owner));

    // Covers remote players as well as the local one. Bots are left out even if they implement
    // IPlayer, so their aim behavior keeps a null camera controller.
    if (const auto* player = dynamic_cast<const IPlayer*>(&owner); player && !owner.IsBot())
    {
        aimBehavior.SetAvatarCameraController(player->AvatarsContainer().AvatarCameraController());
        weapon.SetRpcController(player->NetworkContainer().NetworkRpcController());
    }
    // A new weapon starts hidden, and something else has to show it.
    weapon.SetVisible(false);
    return weapon;
}

GameObject& WeaponFactory::SpawnModel(std::string_view weaponKey, const ICharacter& owner)
{
    GameObject& pivot = owner.AvatarTransformPoints().RequireTransform(ETransformPointKeys::ThirdPersonWeaponPivot);
    GameObject* model = _poolWrapper.Spawn(weaponKey, pivot.Position(), &pivot);
    // A missing pool is reported with the weapon's key, instead of failing later on a null model.
    if (!model)
        throw std::runtime_error(fmt::format("Error. The scene has no pool for the weapon {}.", weaponKey));
    // A pooled model may still carry the scale and rotation of its last use, so both are set on
    // every spawn.
    model->SetLocalScale(Vector3(1));
    model->SetLocalEulerAngles(UnplacedEulerAngles);
    return *model;
}

WeaponBase& WeaponFactory::CreateLogic(std::string_view weaponKey, const WeaponData& data, ICharacter& owner,
                                       GameObject& model, IWeaponAimBehavior& aimBehavior)
{
    InventoryItemData itemData(std::string(weaponKey), data.WeaponIcon, EInventoryItemType::Weapon, 1);
    auto& animator = _arena.Make<WeaponAnimatorController>();
    // Bound before the weapon is constructed, so animation calls reach the model from the start.
    BinderExtension::Bind(animator, model.GetComponent<WeaponAnimatorView>());
    // This type gets neither a dispersion nor a magazine, so it has to return before they are
    // made.
    if (data.WeaponType == EWeaponType::Default)
        return _arena.Make<WeaponDefault>(owner, animator, data, aimBehavior, std::move(itemData), _audioController,
                                          _charactersStorage, _engineApi, _eventMediator);

    IDispersionBehavior& dispersion = CreateDispersionBehavior(data);
    // The dispersion receives its data before the weapon gets hold of it.
    dispersion.SetWeaponData(data);
    auto& magazine = _arena.Make<DefaultMagazine>(owner, data, _eventMediator);
    return _arena.Make<Weapon>(owner, data, std::move(itemData), _bulletFactory, dispersion, magazine, animator,
                               aimBehavior, _timeProvider, _audioController);
}

// Bots fire for themselves on every client, so they get local views everywhere.
WeaponView& WeaponFactory::AddView(GameObject& model, const WeaponData& data, const ICharacter& owner)
{
    // True only for a human who plays on another client. A bot gives false on each client,
    // whatever IsLocal says, and so does the local player.
    const bool isMirror = !owner.IsLocal() && !owner.IsBot();
    if (data.WeaponType == EWeaponType::Default)
    {
        if (isMirror)
            return model.AddComponent<RemoteWeaponDefaultView>(_poolWrapper);
        return model.AddComponent<LocalWeaponDefaultView>(_poolWrapper, _networkTime);
    }
    if (isMirror)
        return model.AddComponent<RemoteWeaponView>(_poolWrapper);
    // Looked up only here, since the other three views do not take a rotate point;
    // RequireTransform is thus not called for owners that get those views.
    GameObject& rotatePoint =
        owner.AvatarTransformPoints().RequireTransform(ETransformPointKeys::ThirdPersonWeaponRotatePoint);
    return model.AddComponent<LocalWeaponView>(_poolWrapper, _networkTime, rotatePoint);
}

IWeaponAimBehavior& WeaponFactory::CreateAimBehavior(const WeaponData& data, const ICharacter& owner)
{
    switch (data.WeaponType)
    {
    case EWeaponType::Default:
    case EWeaponType::Melee:
        // Neither type has sights, so aiming requests must have no effect.
        return _arena.Make<NothingWeaponAimBehavior>();
    case EWeaponType::Pistol:
    case EWeaponType::Shotgun:
    case EWeaponType::Rifle:
    case EWeaponType::SubmashineGun:
    case EWeaponType::MashineGun:
        // The behavior is the same for every owner; a null HUD marks one that is not the local
        // player.
        return _arena.Make<NormalWeaponAimBehavior>(owner.IsLocalPlayer() ? &_hudController : nullptr);
    case EWeaponType::Sniper:
        // Without a screen the scope still changes the aim state, animation and weapon visibility,
        // but leaves this client's camera, input and HUD alone.
        if (!owner.IsLocalPlayer())
            return _arena.Make<SniperWeaponAimBehavior>(std::nullopt);
        return _arena.Make<SniperWeaponAimBehavior>(
            SniperWeaponAimBehavior::Screen{_inputController, _hudController, _cameraSwitcher});
    default:
        // The only place where an unknown type is rejected; the later choices rely on it having
        // been checked here.
        throw std::out_of_range(fmt::format("Error. The weapon {} has the type {}.", data.WeaponName, data.WeaponType));
    }
}

IDispersionBehavior& WeaponFactory::CreateDispersionBehavior(const WeaponData& data)
{
    switch (data.WeaponType)
    {
    case EWeaponType::Melee:
    case EWeaponType::Pistol:
    case EWeaponType::Shotgun:
        // These types get a spread that takes neither the time provider nor the event mediator.
        return _arena.Make<StaticDipersion>(_random);
    default:
        // Reached by rifles, both kinds of machine gun and snipers. Default has already returned
        // in CreateLogic, and an unknown type has thrown in CreateAimBehavior, so a new type added
        // there lands here unless it gets its own case.
        return _arena.Make<TimeSmoothDipersion>(_eventMediator, _timeProvider, _random);
    }
}

} // namespace vexmoor
