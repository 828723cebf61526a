#include "characters/YardTest.h"

#include "app/startup/SharedContainer.h"
#include "characters/assembly/CharacterBindings.h"
#include "characters/assembly/IPlayerBuilder.h"
#include "characters/assembly/IPlayerViewsFactory.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/camera/ICameraSettings.h"
#include "characters/input/InputController.h"
#include "characters/input/InputControllerView.h"
#include "characters/routing/GameInputBuilder.h"
#include "characters/scenecameras/FollowingCamera.h"
#include "characters/scenecameras/KillCameraView.h"
#include "characters/scenecameras/WalkingCamera.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "characters/spawning/PlayerDeath.h"
#include "contracts/battle/IObjectParentStorage.h"
#include "contracts/characters/ICharacterEvents.h"
#include "contracts/world/SpawnPointInfo.h"
#include "engine/render/MeshRenderer.h"
#include "frame/audio/AudioController2D.h"
#include "frame/audio/AudioController3D.h"
#include "frame/audio/SimpleAudioController.h"
#include "frame/fade/ScreenFadeController.h"
#include "frame/pooling/PoolWrapper.h"
#include "frame/profile/SharedData.h"
#include "hud/elements/HudController.h"
#include "hud/elements/HudControllerView.h"
#include "network/rooms/INetworkRooms.h"
#include "weapons/bullets/BulletFactory.h"
#include "weapons/factory/WeaponFactory.h"
#include "weapons/inventory/InventoryFactory.h"
#include "weapons/items/ItemFactories.h"
#include "weapons/selector/WeaponDefaultSelector.h"
#include "weapons/tables/ItemDataProviders.h"
#include "weapons/tables/WeaponDataProvider.h"

namespace vexmoor
{

namespace
{

class YardInfrastructure : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override
    {
        BindSurroundings();
        BindControls();
        BindBattleCharacters(_container);
        Get<IObjectParentStorage>().CreateParentObject(BulletsParentName);

        GameObject& camera = *_engine.FindObject("Camera");
        Join<IFollowingCamera>(camera.AddComponent<FollowingCameraView>());
        Join<IWalkingCamera>(camera.AddComponent<WalkingCameraView>());
        Join<IKillCameraController>(_engine.RequireComponent<KillCameraView>());
        RegisterUpdatables<IScreenFadeController, IFollowingCamera, IWalkingCamera>();

        GameObject& avatar = Get<IPlayerViewsFactory>().CreateLocalViewNetwork(Get<SharedData>().SkinName);
        IPlayer& player = Get<IPlayerBuilder>().BuildLocalPlayer(Get<SharedData>().PlayerNickname, avatar);
        HidePlayer(player);
        const auto die = [&player](EHitType hit, EDamageType damage, EWeaponType weapon, int owner, int id,
                                   std::span<const int> assists) {
            player.Die();
            AnnounceDeath(player, hit, damage, weapon, owner, id, assists);
        };
        player.Model().OnDie += {this, die};
        Get<ICameraControllerSwitcherBuilder>().Initialize(player, ECameraControllerType::FirstPerson);
        Get<ICameraSettings>().Initialize();
        Get<IKillCameraController>().Initialize(player);
        Get<ICharacterEvents>().Initialize();
        Get<ICharacterEventsBinder>().Bind();
        Get<IPlayerBuilder>().Initialize();
    }

protected:
    /// Stand-ins for the screen, which only remember what they are told.
    virtual void BindControls()
    {
        _container.Bind<IHudController, armory::Hud>();
        _container.Bind<IInputController, armory::Input>();
    }

private:
    void BindSurroundings()
    {
        _container.Bind<IDailyTasksProgressStorage, armory::Tasks>();
        _container.Bind<IGameRoundController, IGameRoundLandingAreaController, YardRound>();
        _container.Bind<IScreenFadeController, ScreenFadeController>();
        _container.Bind<IPoolWrapper, PoolWrapper>();
        _container.Bind<IAudioController2D, AudioController2D>();
        _container.Bind<IAudioController3D, AudioController3D>();
        _container.Bind<IAudioController, SimpleAudioController>();
        _container.Bind<IWeaponDataProvider, WeaponDataProvider>();
        _container.Bind<IAmmoDataProvider, AmmoDataProvider>();
        _container.Bind<IAmmoFactory, AmmoFactory>();
        _container.Bind<IBulletFactory, BulletFactory>();
        _container.Bind<IWeaponFactory, WeaponFactory>();
        _container.Bind<IInventoryFactory, InventoryFactory>();
        Get<IWeaponDataProvider>().LoadData("Jsons/Weapons");
        Get<IAmmoDataProvider>().LoadData("Jsons/Ammo");
        Get<IAudioController>().Initialize2DAudio("Sounds/Game", 10, "Sounds/Common");
        Get<IAudioController>().Initialize3DAudio("Sounds/Game", 5, "Sounds/Common");
    }
};

/// A battle's windows, none of which the yard has.
struct NoWindows final : IWindowFSM<EGameWindowType>
{
    EGameWindowType CurrentState() const override { return EGameWindowType::NothingWindow; }
    void Initialize(EGameWindowType) override {}
    void Advance(EGameWindowType) override {}
    void Dispose() override {}
};

/// The weapon buttons stay as a test sets them.
struct NoWeaponSelectors final : IWeaponSelectorBuilder
{
    IWeaponSelector* CurrentWeaponSelector() const override { return nullptr; }
    void Build(IPlayer&, GameObject&) override {}
    void Dispose() override {}
};

/// The yard with a battle's controls on the screen, which mean what they mean on foot.
class ControlledYardInfrastructure final : public YardInfrastructure
{
public:
    using YardInfrastructure::YardInfrastructure;

private:
    void BindControls() override
    {
        _container.Bind<IHudController, HudController>();
        _container.Bind<IInputController, InputController>();
        _container.Bind<IWeaponDefaultSelector, WeaponDefaultSelector>();
        _container.Bind<IWeaponSelectorBuilder, NoWeaponSelectors>();
        _container.Bind<IWindowFSM<EGameWindowType>, NoWindows>();
        _container.Bind<IInputBuilder, GameInputBuilder>();
        Join<IHudController>(_engine.RequireComponent<HudControllerView>());
        Join<IInputController>(_engine.RequireComponent<InputControllerView>());
    }
};

} // namespace

GameObject& ObjectOf(const ICharacter& character)
{
    return character.AvatarTransformPoints().Object();
}

bool IsDrawn(const ICharacter& character)
{
    return ObjectOf(character).Find("Helmet")->RequireComponent<MeshRenderer>().IsActiveAndEnabled();
}

IPlayer& Visitor::Mirror(const Visitor& other) const
{
    ICharacter* mirror = Get<ICharactersStorage>().GetCharacterById(other.Player.Id());
    if (!mirror)
        throw std::runtime_error("There is no such mirror.");
    return dynamic_cast<IPlayer&>(*mirror);
}

void Visitor::Spawn(Vector3 position, float yaw, bool invulnerability) const
{
    Get<IPlayerSpawnerBehavior>().SpawnPlayer(Player, {position, FromEuler({0, yaw, 0})}, invulnerability);
}

void Visitor::Walk(Vector2 direction) const
{
    Player.Model().SetMoveDirection(direction);
    Avatar().InputMoveAxis(direction);
}

void Visitor::Aim(Vector2 degrees) const
{
    Avatar().InputAimAxis(degrees);
    View().SetAimDirection(degrees);
    const bool isFirstPerson = Player.CameraControllerType() == ECameraControllerType::FirstPerson;
    ObjectOf(Player)
        .Find(isFirstPerson ? "FirstPersonWeaponRotatePoint" : "ThirdPersonWeaponRotatePoint")
        ->SetRotation(CameraObject().Rotation());
}

IWeapon& Visitor::Give(std::string_view weaponKey) const
{
    IWeapon& weapon = Get<IWeaponFactory>().CreateWeapon(weaponKey, Player);
    Player.Inventory().Weapons().Push(&weapon);
    return weapon;
}

IWeapon& Visitor::Arm(std::string_view weaponKey) const
{
    Player.Inventory().Ammos().Push(
        &Get<IAmmoFactory>().CreateAmmo(Get<IWeaponDataProvider>().GetWeaponData(weaponKey).BulletName));
    IWeapon& weapon = Give(weaponKey);
    Player.WeaponsContainer().SetCurrentWeapon(&weapon);
    return weapon;
}

YardTest::YardTest(bool withControls)
{
    EmptyScene(ESceneType::Base);
    resources.Override("Scenes/Game.json",
                       *resources.ReadFile(withControls ? "Characters/ControlledYard.json" : "Characters/Yard.json"));
    ReplaceInstaller(withControls ? SceneRow::Of<ControlledYardInfrastructure>(ESceneType::Game)
                                  : SceneRow::Of<YardInfrastructure>(ESceneType::Game));
}

Visitor YardTest::Join()
{
    GameClient& client = AddClientIn(ESceneType::Base, {.Link = {.Delay = std::chrono::milliseconds(50)}});
    const auto load = [&client] { client.Get<ISceneNavigation<ESceneType>>().LoadScene(ESceneType::Game); };
    client.Get<INetworkMatchmaking<EGameMode>>().JoinOrCreateRoom("Map01", 4, EGameMode::Deathmatch, "", 1000, 0,
                                                                  {this, load});
    if (!RunUntil([&] { return client.IsIn(ESceneType::Game); }))
        throw std::runtime_error("The client did not reach the yard.");
    RunSeconds(0.5f);
    return {client, dynamic_cast<IPlayer&>(*client.Get<ICharactersStorage>().GetLocalCharacter())};
}

Visitor YardTest::Enter(Vector3 position, float yaw)
{
    const Visitor visitor = Join();
    visitor.Spawn(position, yaw);
    visitor.Get<ICameraControllerSwitcherBuilder>()
        .BuildGameCameraSwitcher(ObjectOf(visitor.Player))
        .SetCameraController(ECameraControllerType::FirstPerson);
    RunSeconds(0.5f);
    return visitor;
}

} // namespace vexmoor
