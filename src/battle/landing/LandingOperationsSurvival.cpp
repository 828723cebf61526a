/*
 * Leads the local player through the start of a Survival match: landing area, flight, jump,
 * descent and touchdown. Initialize subscribes to the landing area's end, the route properties and
 * changes of master, and the later stages start from callbacks. A flight needs a route in the
 * room's properties, and showing it needs a finished fade too; these come in either order, so
 * PreparingToFlight and OnFadeComplete check each other's results. The input builder bound in the
 * container changes with the stage, and the original one returns at touchdown.
 */
#include "battle/landing/LandingOperationsSurvival.h"

#include "battle/airplane/AirplaneFactory.h"
#include "battle/intro/WalkingCameraBuilder.h"
#include "bots/keepers/IBotControllers.h"
#include "characters/avatar/AvatarTransformPoints.h"
#include "characters/avatar/IAvatarAnimationController.h"
#include "characters/avatar/IAvatarController.h"
#include "characters/camera/IAvatarCameraController.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "characters/input/IInputController.h"
#include "characters/routing/AirdropInputBuilder.h"
#include "characters/routing/IInputBuilder.h"
#include "characters/routing/LandingInputBuilder.h"
#include "characters/spawning/IPlayerSpawnerBehavior.h"
#include "characters/switcher/ICameraControllerSwitcher.h"
#include "contracts/battle/IAirplaneController.h"
#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/battle/IDeathAreaController.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/battle/IParachuteFactory.h"
#include "contracts/characters/IAvatarsContainer.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/characters/IWeaponsContainer.h"
#include "contracts/hud/EGameWindowType.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"
#include "contracts/weapons/IWeaponAimBehavior.h"
#include "contracts/weapons/IWeaponSelector.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/windows/IWindow.h"
#include "hud/nameplates/IDecalController.h"
#include "hud/radar/IRadar.h"
#include "network/events/INetworkEventSystem.h"
#include "network/properties/INetworkProperties.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "world/barrels/IBarrels.h"
#include "world/loot/IInventoryOperations.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

#include <array>

namespace vexmoor
{

using Element = EHudControllerElement;

namespace
{

// At 30 and 10 there is both an animation and a sound level, at 20 only a sound level.
constexpr std::array TimeAnimationLevels{30.0f, 10.0f};
constexpr std::array TimeSoundsLevels{30.0f, 20.0f, 10.0f};

/// None while the property names no route point of this map: unwritten, or written by a member that is no game.
const SpawnPointInfo* RoutePoint(const INetworkProperties& room, const ISpawnPointProviderAirplane& points,
                                 std::string_view name)
{
    // A property that holds something other than a string gives null, just like an id that is not
    // found.
    const auto* id = room.GetProperty(name).TryAs<std::string>();
    return id ? points.GetSpawnPointById(*id) : nullptr;
}

} // namespace

void LandingOperationsSurvival::Initialize(IPlayer& localPlayer, IInventoryOperationsSurvival& inventoryOperations)
{
    _localPlayer = &localPlayer;
    _inventoryOperations = &inventoryOperations;
    // Kept because the flight and the descent bind other builders over this one;
    // OnTouchGroundForLocalPlayer binds it again.
    _gameInputBuilder = &Get<IInputBuilder>();

    auto& landingArea = Get<IGameRoundLandingAreaController>();
    // Added before Initialize, so that a completion raised during that call would be heard too.
    landingArea.AddOnComplete({this, &LandingOperationsSurvival::LandingAreaOnComplete});
    landingArea.Initialize();
    auto& nameplates = Get<IDecalController>();
    nameplates.SetVisibleHp(false);
    nameplates.SetVisibleNickname(true);
    nameplates.SetVisible(true);
    WriteRouteIfAbsent();
    auto& room = Get<INetworkProperties>();
    room.SubscribeChangeProperty(StartAirplanePointPropertyName, {this, &LandingOperationsSurvival::OnRouteChanged});
    room.SubscribeChangeProperty(FinishAirplanePointPropertyName, {this, &LandingOperationsSurvival::OnRouteChanged});
    Get<INetworkEventSystem>().OnChangeMaster += {this, &LandingOperationsSurvival::OnChangeMaster};

    auto& hud = Get<IHudController>();
    hud.SetWeaponButtonsState(false);
    hud.SetElementState(Element::InventoryButton, false);
    hud.SetElementState(Element::AidKitButton, false);
    hud.SetElementState(Element::PlayerArmor, false);
    hud.SetElementState(Element::FistAttackButton, true);

    const SpawnPointInfo point = Get<ISpawnPointProviderLandingArea>().GetRandomFreeSpawnPoint(LandingAreaMinDistance);
    // The callback is empty because nothing has to follow the spawn; the landing area's completion
    // moves the match on.
    Get<IWalkingCameraBuilder>().Build(localPlayer, point, {});
    Get<IWeaponDefaultSelector>().Select();

    auto& characters = Get<ICharactersStorage>();
    // Damage is switched off for those already here and, through OnAddCharacter, for those who
    // come later. The touch handlers set in AirplaneInFlight switch it on.
    for (ICharacter* character : characters.GetCharacters())
        SetTakeDamage(*character, false);
    characters.OnAddCharacter += {this, [this](ICharacter& character) { SetTakeDamage(character, false); }};
    Get<IAnalyticsEvents>().AnalyticsBattleFinishController().SetGameStage(EStageGameType::Airport);
}

// Both ends have to resolve: a valid start with an unwritten finish is not a route yet.
bool LandingOperationsSurvival::HasRoute() const
{
    const auto& room = Get<INetworkProperties>();
    const auto& points = Get<ISpawnPointProviderAirplane>();
    return RoutePoint(room, points, StartAirplanePointPropertyName) &&
           RoutePoint(room, points, FinishAirplanePointPropertyName);
}

// The room's creator writes the route; should it leave while loading, the next master does, but never over a route
// of this map.
void LandingOperationsSurvival::WriteRouteIfAbsent()
{
    if (Get<INetworkEventSystem>().LocalPlayerIsMaster() && !HasRoute())
        WriteRoute();
}

// Any member may write the room's properties. A route that names no route point of this map is rewritten at once, or
// those who wait for it would never fly.
void LandingOperationsSurvival::RewriteUnknownRoute()
{
    const auto& room = Get<INetworkProperties>();
    const auto& points = Get<ISpawnPointProviderAirplane>();
    // Unwritten is not unknown. With no start and a valid finish nothing is rewritten here, while
    // WriteRouteIfAbsent would write both ends.
    const auto isUnknown = [&](std::string_view name) {
        return !room.GetProperty(name).IsNone() && !RoutePoint(room, points, name);
    };
    // Only the master writes, so that clients do not answer one bad value with several different
    // routes.
    if (Get<INetworkEventSystem>().LocalPlayerIsMaster() &&
        (isUnknown(StartAirplanePointPropertyName) || isUnknown(FinishAirplanePointPropertyName)))
        WriteRoute();
}

void LandingOperationsSurvival::WriteRoute()
{
    auto& points = Get<ISpawnPointProviderAirplane>();
    const SpawnPointInfo& start = points.GetRandomAirplaneSpawnPoint();
    const SpawnPointInfo* finish = points.GetFarAirplaneSpawnPoint(start.Position);
    auto& room = Get<INetworkProperties>();
    room.SetProperty(StartAirplanePointPropertyName, start.Id);
    // If there is no far point, the start serves as the finish too, so the second property is
    // still written and nobody waits for it.
    room.SetProperty(FinishAirplanePointPropertyName, finish ? finish->Id : start.Id);
}

// Both calls look at the present state first, so a handover leaves existing barrels and a valid
// route alone.
void LandingOperationsSurvival::OnChangeMaster()
{
    if (!Get<INetworkEventSystem>().LocalPlayerIsMaster())
        return;
    SpawnBarrelsIfNone();
    WriteRouteIfAbsent();
}

void LandingOperationsSurvival::SpawnBarrelsIfNone()
{
    // The count matters because two paths lead here, the end of the landing area and a change of
    // master.
    if (Get<INetworkEventSystem>().LocalPlayerIsMaster() && Get<IBarrelsStorage>().Count() == 0)
        Get<IBarrelsSpawner>().CreateAndSpawnBarrels(BarrelsCount);
}

// Each client switches only what it simulates: its own player, and on the master the bots.
void LandingOperationsSurvival::SetTakeDamage(ICharacter& character, bool state)
{
    // A character simulated elsewhere is skipped, which lets callers loop over everyone without
    // sorting them first.
    if (character.IsLocal())
        character.AvatarHittingController().SetActiveTakeDamage(state);
}

void LandingOperationsSurvival::LandingAreaOnComplete()
{
    _isLandingAreaComplete = true;
    SpawnBarrelsIfNone();
    Get<IWindowFSM<EGameWindowType>>().Advance(EGameWindowType::NothingWindow);
    auto& characters = Get<ICharactersStorage>();
    // The counter's maximum is the number of characters present when the landing area ends, not
    // the size of the room.
    Get<IAliveCounterBehavior>().SetMaxCharactersCount(characters.CharactersCount());

    auto& round = Get<IGameRoundController>();
    round.Initialize(EGameMode::Survival);
    round.SetTimeAnimationLevels(TimeAnimationLevels);
    round.SetTimeSoundsLevels(TimeSoundsLevels);
    Get<IHudController>().HideAllElements();
    if (IWeapon* fists = _localPlayer->WeaponsContainer().DefaultWeapon())
        fists->AimBehavior().StopAim();
    auto& parachutes = Get<IParachuteFactory>();
    // Remote players get a parachute too, and all of them before the flight begins.
    // JumpFromAirplane later looks up the local player's own.
    for (IPlayer* player : characters.GetPlayers())
        player->AvatarsContainer().SetParachuteController(parachutes.CreateParachute(*player));

    Get<IScreenFadeController>().BeginFastFade({this, &LandingOperationsSurvival::OnFadeComplete});
    PreparingToFlight();
}

void LandingOperationsSurvival::PreparingToFlight()
{
    // A second airplane would repeat the bindings and subscriptions below and start the zone
    // again.
    if (_airplane)
        return;
    // Comes before the check, so that a master replaces a bad route instead of waiting on it.
    RewriteUnknownRoute();
    // A client that joined before the route was written flies as soon as it arrives.
    _isWaitingForRoute = !HasRoute();
    if (_isWaitingForRoute)
        return;
    const auto& room = Get<INetworkProperties>();
    const auto& points = Get<ISpawnPointProviderAirplane>();
    // Neither lookup can give null here, because HasRoute has just resolved the same two
    // properties.
    _airplane = &Get<IAirplaneFactory>().CreateAirplane(RoutePoint(room, points, StartAirplanePointPropertyName)->Id,
                                                        RoutePoint(room, points, FinishAirplanePointPropertyName)->Id);
    _airplane->OnJumpArea += {this, &LandingOperationsSurvival::AirplaneOnJumpArea};
    _container.BindInstance<IAirplaneController>(*_airplane);
    // Bound before the view opens, since AirplaneInFlight builds the controls from whichever
    // builder the container holds by then.
    _container.Bind<IInputBuilder, LandingInputBuilder>();
    Get<IBotSurvivalController>().StartFlight(*_airplane);

    // The zone is set going with the flight, not at touchdown. Initialize gives it the start
    // diameter before Run begins the steps.
    auto& deathArea = Get<IDeathAreaController>();
    deathArea.Initialize(Get<IConfigsProvider<EConfigProperty>>().GetFloatValue(EConfigProperty::DeathAreaStartSize));
    deathArea.Run();
    // The fade ended before there was an airplane, so its callback had nothing to show and is run
    // again.
    if (_isFaded)
        OnFadeComplete();
}

void LandingOperationsSurvival::OnRouteChanged()
{
    // A property change that arrives after Dispose must not create an airplane.
    if (_isDisposed)
        return;
    RewriteUnknownRoute();
    // The two ends are written one after the other, so the first change may find only half a
    // route. The flight then waits for the second.
    if (_isWaitingForRoute && HasRoute())
        PreparingToFlight();
}

void LandingOperationsSurvival::OnFadeComplete()
{
    // Set ahead of the checks, so PreparingToFlight knows the fade is over even when this call
    // shows nothing.
    _isFaded = true;
    // Without a route the screen stays dark until the airplane can be shown.
    if (!_airplane || _isInFlightView || !Get<IGameRoundController>().RoundInProgress())
        return;
    AirplaneInFlight();
    Get<IScreenFadeController>().FinishFastFade();
}

void LandingOperationsSurvival::AirplaneInFlight()
{
    // Keeps a repeated OnFadeComplete from adding the touch handlers twice and rebuilding the
    // cameras.
    _isInFlightView = true;
    // Each character present gets a handler, but SetTakeDamage lets it act only on those this
    // client simulates.
    for (ICharacter* character : Get<ICharactersStorage>().GetCharacters())
        character->AvatarHittingController().OnTouchGround +=
            {this, [this, character] { SetTakeDamage(*character, true); }};
    Get<IHudController>().SetElementState(Element::Crosshire, false);
    _localPlayer->Model().SetMoveDirection({});
    Get<IDecalController>().SetVisible(false);
    Get<ICameraControllerSwitcherBuilder>().BuildAirplaneCameraSwitcher(*_airplane);
    Get<ICameraControllerSwitcher>().SetCameraController(ECameraControllerType::Airplane);
    BuildInput();
    Get<IAnalyticsEvents>().AnalyticsBattleFinishController().SetGameStage(EStageGameType::Flight);
}

IInputBuilder& LandingOperationsSurvival::BuildInput()
{
    // Asked of the container on each call, because flight, descent and ground each have their own
    // binding.
    IInputBuilder& builder = Get<IInputBuilder>();
    builder.BuildLocalPlayerInput(*_localPlayer);
    return builder;
}

void LandingOperationsSurvival::AirplaneOnJumpArea(bool inArea)
{
    // Leaving the area drops a player who has not jumped, while entering it only offers the
    // button. Both ways end in JumpFromAirplane, which does its work once.
    if (!inArea)
    {
        JumpFromAirplane();
        return;
    }
    Get<IInputController>().SubscribeButtons(EInputEvents::AirdropButton,
                                             {this, &LandingOperationsSurvival::JumpFromAirplaneWithButton});
    Get<IHudController>().SetElementState(Element::AirdropButton, true);
}

void LandingOperationsSurvival::JumpFromAirplaneWithButton()
{
    // Checked here as well as in JumpFromAirplane, so that a late press does not count a forced
    // drop as a manual landing.
    if (_playerJumpedFromAirplane)
        return;
    Get<IAnalyticsEvents>().AnalyticsBattleFinishController().SetUseManualLanding();
    JumpFromAirplane();
}

void LandingOperationsSurvival::JumpFromAirplane()
{
    if (_playerJumpedFromAirplane)
        return;
    // Both triggers are taken off first, because the flag that bars a second jump is set only near
    // the end of this method.
    _airplane->OnJumpArea.RemoveAll(this);
    Get<IInputController>().UnSubscribeButtons(EInputEvents::AirdropButton,
                                               {this, &LandingOperationsSurvival::JumpFromAirplaneWithButton});
    IAvatarsContainer& avatars = _localPlayer->AvatarsContainer();
    avatars.AvatarController().SetWalkAudioState(false);
    avatars.AvatarController().InputMoveAxis({});

    auto& hud = Get<IHudController>();
    // Has to come before the loop, or it would bring back the elements the loop hides.
    hud.ShowAllElements();
    for (const Element element :
         {Element::ActionButton, Element::AirdropButton, Element::SniperScope, Element::CrosshireHit,
          Element::FistAttackButton, Element::AidKitButton, Element::PlayerArmor, Element::JumpButton})
        hud.SetElementState(element, false);
    hud.SetWeaponButtonsState(false);
    Get<IDecalController>().SetVisible(true);

    // The airplane's camera stops updating before the avatar's camera is attached to its parent
    // and started below.
    _airplane->AirplaneCameraController().SetLateUpdateState(false);
    IAvatarCameraController* camera = avatars.AvatarCameraController();
    if (camera)
        camera->SetCameraParent(
            &_localPlayer->AvatarTransformPoints().RequireTransform(ETransformPointKeys::CameraParent));
    Get<IPlayerSpawnerBehavior>().SpawnPlayerAirdrop(*_localPlayer, _airplane->GetJumpPoint());
    if (camera)
        camera->SetLateUpdateState(true);
    // Stays off until touchdown, when OnTouchGroundForLocalPlayer turns it and the walking sound
    // on again.
    avatars.AvatarAnimationController().SetMoveDirectionUpdateState(false);

    // The switch applies the usual third-person offsets, which the descent replaces.
    Get<ICameraControllerSwitcher>().SetCameraController(ECameraControllerType::ThirdPerson);
    // Fetched again, because the switch of view may have changed the controller, and there may be
    // none.
    if ((camera = avatars.AvatarCameraController()))
    {
        camera->SetCameraOffsets(CameraAirdropOffset);
        camera->SetCameraAngleClamp(CameraAirdropAngleClamp);
    }
    if (IParachuteController* parachute = avatars.ParachuteController())
        parachute->InitializeAirdrop(TimeToOpenParachute);

    // Bound before BuildInput, which would otherwise build the flight controls a second time.
    _container.Bind<IInputBuilder, AirdropInputBuilder>();
    BuildInput();
    // Joins the handler from AirplaneInFlight on the same event: that one switches damage on, this
    // one gives the player the ground view and controls.
    avatars.AvatarHittingController().OnTouchGround += {this, &LandingOperationsSurvival::OnTouchGroundForLocalPlayer};
    _playerJumpedFromAirplane = true;
    Get<IRadar>().Show();
    Get<IAnalyticsEvents>().AnalyticsBattleFinishController().SetGameStage(EStageGameType::Landing);
}

void LandingOperationsSurvival::OnTouchGroundForLocalPlayer()
{
    Get<ICameraControllerSwitcher>().SetCameraController(ECameraControllerType::FirstPerson);
    auto& hud = Get<IHudController>();
    for (const Element element : {Element::FistAttackButton, Element::Crosshire, Element::JumpButton})
        hud.SetElementState(element, true);
    IAvatarsContainer& avatars = _localPlayer->AvatarsContainer();
    avatars.AvatarController().SetWalkAudioState(true);
    avatars.AvatarAnimationController().SetMoveDirectionUpdateState(true);
    // A later touch must not run these steps or subscribe the buttons again. Only this handler is
    // removed; the one that switches damage on stays.
    avatars.AvatarHittingController().OnTouchGround -= {this, &LandingOperationsSurvival::OnTouchGroundForLocalPlayer};

    _container.BindInstance<IInputBuilder>(*_gameInputBuilder);
    BuildInput();
    auto& input = Get<IInputController>();
    // Looting and the aid kit get their buttons here, at touchdown, rather than with the rest of
    // the setup in Initialize.
    input.SubscribeButtons(EInputEvents::ActionButton,
                           {_inventoryOperations, [this] { _inventoryOperations->OpenAndCollectDropItems(); }});
    input.SubscribeButtons(EInputEvents::AidKitButton,
                           {_inventoryOperations, [this] { _inventoryOperations->TryToUseAidKit(); }});
    Get<IAnalyticsEvents>().AnalyticsBattleFinishController().SetGameStage(EStageGameType::Game);
}

void LandingOperationsSurvival::Dispose()
{
    // The flag comes first, so OnRouteChanged does nothing from here on. The airplane is null if
    // the match ended before a flight began.
    _isDisposed = true;
    if (_airplane)
        _airplane->Dispose();
}

} // namespace vexmoor
