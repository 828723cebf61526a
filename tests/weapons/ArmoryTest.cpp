#include "weapons/ArmoryTest.h"

#include "characters/armament/WeaponsContainer.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/hitting/AvatarHittingController.h"
#include "characters/hitting/HittingControllerView.h"
#include "characters/model/CharacterModel.h"
#include "characters/parents/ObjectParentStorage.h"
#include "characters/player/AvatarsContainer.h"
#include "characters/player/NetworkContainer.h"
#include "characters/player/Player.h"
#include "characters/registry/CharactersStorage.h"
#include "contracts/weapons/IBullet.h"
#include "engine/scene/ObjectPools.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/scene/SceneManager.h"
#include "frame/access/EngineAPI.h"
#include "frame/access/EngineEventMediator.h"
#include "frame/audio/AudioController2D.h"
#include "frame/audio/AudioController3D.h"
#include "frame/audio/SimpleAudioController.h"
#include "frame/pooling/PoolWrapper.h"
#include "weapons/bullets/BulletFactory.h"
#include "weapons/factory/WeaponFactory.h"
#include "weapons/inventory/InventoryFactory.h"
#include "weapons/items/InventoryItemFactory.h"
#include "weapons/items/ItemFactories.h"
#include "weapons/tables/ItemDataProviders.h"
#include "weapons/tables/WeaponDataProvider.h"

namespace vexmoor
{

ArmoryTest::ArmoryTest() : arena(engine.Scenes().GetArena()), player(Install())
{
    // Only the first player gets the camera; AddPlayer gives none to those who come later.
    player.AvatarsContainer().SetAvatarCameraController(camera);
    Instantiate(R"({"position": [0, 1.5, 0], "Camera": {}})");
}

// Called once, from the constructor's initializer list. It returns the player because a reference
// member has to be bound there and cannot be set later.
IPlayer& ArmoryTest::Install()
{
    container.BindInstance<IHudController>(hud);
    container.BindInstance<IInputController>(input);
    container.BindInstance<ICameraControllerSwitcher>(switcher);
    container.BindInstance<IEngineTimeProvider>(clock);
    container.BindInstance<INetworkTimeProvider>(clock);
    container.BindInstance<IDailyTasksProgressStorage>(tasks);
    container.BindInstance<IEngineAPI>(arena.Make<EngineAPI>(engine.CreateObject("Routines")));
    container.Bind<IEngineEventMediator, EngineEventMediator>();
    container.Bind<IEngineResourceProvider, EngineResourceProvider>();
    container.Bind<IPoolWrapper, PoolWrapper>();
    container.Bind<IAudioController2D, AudioController2D>();
    container.Bind<IAudioController3D, AudioController3D>();
    container.Bind<IAudioController, SimpleAudioController>();
    container.Bind<IObjectParentStorage, ObjectParentStorage>();
    container.Bind<ICharactersStorage, CharactersStorage>();

    container.Bind<IWeaponDataProvider, WeaponDataProvider>();
    container.Bind<IAmmoDataProvider, AmmoDataProvider>();
    container.Bind<IArmorDataProvider, ArmorDataProvider>();
    container.Bind<IAidKitsDataProvider, AidKitsDataProvider>();
    container.Bind<IAmmoFactory, AmmoFactory>();
    container.Bind<IArmorFactory, ArmorFactory>();
    container.Bind<IAidKitsFactory, AidKitsFactory>();
    container.Bind<IBulletFactory, BulletFactory>();
    container.Bind<IWeaponFactory, WeaponFactory>();
    container.Bind<IInventoryItemFactory, InventoryItemFactory>();
    container.Bind<IInventoryFactory, InventoryFactory>();

    // The tables have to be filled before AddPlayer at the end, which creates the fists by their
    // key.
    container.Resolve<IWeaponDataProvider>().LoadData("Jsons/Weapons");
    container.Resolve<IAmmoDataProvider>().LoadData("Jsons/Ammo");
    container.Resolve<IArmorDataProvider>().LoadData("Jsons/Armor");
    container.Resolve<IAidKitsDataProvider>().LoadData("Jsons/AidKits");
    container.Resolve<IAudioController>().Initialize2DAudio("Sounds/Game", 10, "Sounds/Common");
    container.Resolve<IAudioController>().Initialize3DAudio("Sounds/Game", 5, "Sounds/Common");
    container.Resolve<IObjectParentStorage>().CreateParentObject(BulletsParentName);
    // Models, bullets and effects are taken from pools, so the object of a thrown gun can come
    // back as the model of the next one.
    engine.Pools().Declare(std::vector<std::string>{"Weapons", "Bullets", "Effects/BloodFX", "Effects/GroundFX"});
    // Passes the frame's time on to the mediator once per frame. Without this hook, whatever
    // listens to its updates would stand still.
    engine.On(EFramePhase::Pointers) +=
        {this, [this] { container.Resolve<IEngineEventMediator>().CustomUpdate(engine.DeltaTime()); }};
    return AddPlayer({});
}

// The parts are wired in stages: network and containers first, then the body with its transform
// points and hitting, then weapon and health. Build comes last and receives the storage, so the
// player is complete by then.
IPlayer& ArmoryTest::AddPlayer(Vector3 position, bool isLocal)
{
    auto& storage = container.Resolve<ICharactersStorage>();
    auto& network = arena.Make<NetworkContainer>(isLocal);
    // The count is read before this player is built, so with an empty storage the first one gets
    // id 1.
    network.SetNetworkId(storage.CharactersCount() + 1);
    network.SetNetworkRpcController(channel);
    auto& avatars = arena.Make<AvatarsContainer>();
    auto& added = arena.Make<Player>(isLocal, arena.Make<CharacterModel>("Dummy", 100, 100), network, avatars,
                                     arena.Make<WeaponsContainer>(),
                                     container.Resolve<IInventoryFactory>().CreateEmptyInventory());

    GameObject& object = engine.Instantiate(resources.Require<ObjectTemplate>("Armory/Dummy"), position, {});
    added.SetAvatarTransformPoints(object.RequireComponent<AvatarTransformPoints>());
    auto& hitting = arena.Make<AvatarHittingController>(added);
    BinderExtension::Bind(hitting, object.AddComponent<HittingControllerView>());
    // This is what makes a mirror immune here: a bullet may reach it, but its health does not
    // change.
    hitting.SetActiveTakeDamage(isLocal);
    avatars.SetHittingController(hitting);
    avatars.SetAvatarController(avatar);
    avatars.SetAvatarAnimationController(avatar);

    added.WeaponsContainer().SetDefaultWeapon(&Items().CreateWeapon(added, FistsWeaponKey));
    added.Model().SetHp(100);
    added.Model().SetPosition(position, false);
    return added.Build(storage);
}

// The weapon only goes into the inventory. It is not made current, attached to a hand or shown;
// Arm does that.
IWeapon& ArmoryTest::Give(IPlayer& owner, std::string_view weaponKey)
{
    IWeapon& weapon = Items().CreateWeapon(owner, weaponKey);
    owner.Inventory().Weapons().Push(&weapon);
    return weapon;
}

IAmmo& ArmoryTest::GiveAmmo(IPlayer& owner, std::string calibre, int rounds)
{
    IAmmo& ammo =
        Items().CreateAmmo(owner, InventoryItemData(std::move(calibre), nullptr, EInventoryItemType::Ammo, rounds));
    owner.Inventory().Ammos().Push(&ammo);
    return ammo;
}

IWeapon& ArmoryTest::Arm(IPlayer& owner, std::string_view weaponKey, int rounds)
{
    // The rounds come before the weapon, so the gun finds its calibre in the inventory as soon as
    // it is pushed.
    GiveAmmo(owner, container.Resolve<IWeaponDataProvider>().GetWeaponData(weaponKey).BulletName, rounds);
    IWeapon& weapon = Give(owner, weaponKey);
    owner.WeaponsContainer().SetCurrentWeapon(&weapon);
    weapon.SetParent(owner.AvatarTransformPoints().RequireTransform(ETransformPointKeys::ThirdPersonWeaponPivot));
    // The middle of the viewport, which is where a shot by camera direction is aimed.
    weapon.SetViewportShotValues({0.5f, 0.5f});
    weapon.SetVisible(true);
    // Frames run here, so game time has passed when Arm returns. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(RunUntil([&] { return weapon.GetShootAvailable(); }));
    return weapon;
}

// The box is 0.1 thick and centred on z, so its near face lies 0.05 closer: AddWall(20.05f) is
// struck at 20. The doubled braces are how fmt writes a literal one.
GameObject& ArmoryTest::AddWall(float z)
{
    return Instantiate(fmt::format(R"({{"position": [0, 0, {}], "BoxCollider": {{"size": [50, 50, 0.1]}}}})", z));
}

void ArmoryTest::Fire(IWeapon& weapon)
{
    ASSERT_TRUE(RunUntil([&] { return weapon.GetShootAvailable(); })) << weapon.Name();
    weapon.ShotToCameraDirection();
}

// Bullets that went back to their pool are not counted, so zero means that all of them have landed
// or expired.
int ArmoryTest::BulletsInFlight()
{
    return static_cast<int>(engine.FindComponents<IBullet>().size());
}

} // namespace vexmoor
