/*
 * Ends a Survival battle for the local player and leads it through the results. The player's own
 * death, a last survivor, a leaver and the end of the round all meet in CalculateResults, where
 * _isEnded lets the first one settle and turns the rest away. A death goes on to the results
 * through the kill camera, the other endings through a screen fade. ShowResults then opens the
 * window, drops the connection and shows the figure, and closing the window leaves the battle.
 */
#include "hud/results/SurvivalResultsOperations.h"

#include "bots/registry/IBotManager.h"
#include "characters/spawning/PlayerDeath.h"
#include "contracts/battle/IAliveCounterBehavior.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/battle/IRewardCalculator.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/characters/IPlayer.h"
#include "contracts/hud/EGameWindowType.h"
#include "contracts/hud/IHudController.h"
#include "frame/access/IEngineAPI.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/profile/SharedData.h"
#include "frame/windows/IWindow.h"
#include "hud/danger/IDangerCalculator.h"
#include "hud/results/BattleSettlement.h"
#include "hud/results/IBattleResultsController.h"
#include "hud/showcase/IBattleResultsPerson.h"
#include "network/connection/INetworkConnector.h"
#include "network/events/INetworkEventSystem.h"
#include "network/properties/INetworkProperties.h"
#include "network/rooms/NetworkProperties.h"
#include "services/analytics/IAnalyticsEvents.h"

#include <algorithm>

namespace vexmoor
{

void SurvivalResultsOperations::Initialize(IPlayer& localPlayer)
{
    _localPlayer = &localPlayer;
    Get<IGameRoundLandingAreaController>().AddOnComplete({this, &SurvivalResultsOperations::OnLandingAreaComplete});

    // The calculators and both results services get the player before any ending is subscribed to
    // below, since an ending uses them at once.
    Get<IRewardCalculator>().Initialize(localPlayer);
    Get<IBattleResultsController>().Initialize(localPlayer);
    Get<IBattleResultsPerson>().Initialize(localPlayer);
    Get<IDangerCalculator>().Initialize(localPlayer);

    auto& characters = Get<ICharactersStorage>();
    // Characters already present raise no further OnAddCharacter, so they are hooked here and
    // later arrivals through the event.
    for (ICharacter* character : characters.GetCharacters())
        WatchDeath(*character);
    characters.OnAddCharacter += {this, &SurvivalResultsOperations::WatchDeath};
    localPlayer.Model().OnDie += {this, &SurvivalResultsOperations::OnLocalPlayerDie};
    Get<IGameRoundController>().AddOnComplete({this, &SurvivalResultsOperations::EndWithFade});
}

// Leavers are watched from this point on, so someone who drops out before the landing phase
// completes does not end the battle this way.
void SurvivalResultsOperations::OnLandingAreaComplete()
{
    Get<INetworkEventSystem>().OnPlayerDisconnected += {this, &SurvivalResultsOperations::OnPlayerDisconnected};
}

void SurvivalResultsOperations::WatchDeath(ICharacter& character)
{
    // The lambda carries who died. The local player may be hooked here too; OnCharacterDie filters
    // it out, as its death has its own handler.
    character.OnDie += {this, [this, &character] { OnCharacterDie(character); }};
}

void SurvivalResultsOperations::OnCharacterDie(ICharacter& character)
{
    // With two still alive nothing happens; at one the end is scheduled. _isEndPending keeps a
    // second death in the same frame from scheduling another.
    if (&character == _localPlayer || _isEnded || _isEndPending || Get<IAliveCounterBehavior>().CurrentAlive() != 1)
        return;
    // The kill that leaves one alive is told of after the death itself, and the reward and the ratings count it.
    _isEndPending = true;
    _pendingEnd = Get<IEngineAPI>().StartRoutineDelegate(EndAfterTheKillIsCounted());
}

Routine SurvivalResultsOperations::EndAfterTheKillIsCounted()
{
    co_await NextFrame{};
    _isEndPending = false;
    // If another ending came first during the wait, CalculateResults returns false and this does
    // nothing.
    EndWithFade();
}

void SurvivalResultsOperations::OnLocalPlayerDie(EHitType hitType, EDamageType damageType, EWeaponType weaponType,
                                                 int damageOwnerId, int weaponId, std::span<const int> assists)
{
    if (_isEnded)
        return;
    TakeOutDeadLocalPlayer(_container, *_localPlayer, hitType, damageType, weaponType, damageOwnerId, weaponId,
                           assists);
    ShowKillCamera(_container, damageOwnerId, damageType, weaponId, false,
                   {this, &SurvivalResultsOperations::ShowResults});
    // Settles now instead of when the kill camera finishes. A leaver or the round's end during the
    // camera then finds _isEnded set and cannot open the results a second time.
    CalculateResults();
}

void SurvivalResultsOperations::OnPlayerDisconnected(int actorNumber)
{
    if (_isEnded || actorNumber == _localPlayer->Id())
        return;
    auto& characters = Get<ICharactersStorage>();
    const auto remaining = characters.GetCharacters();
    // The leaver may still be stored as live, so it is left out by id. With 1 and 2 alive and 2
    // leaving, the count is 1 and the battle ends; with 1, 2 and 3 it is 2 and play goes on.
    const auto alive = std::ranges::count_if(remaining, [actorNumber](const ICharacter* character) {
        return character->Model().IsLive() && character->Id() != actorNumber;
    });
    if (alive != 1)
        return;
    // Restricted to the master so that a single client writes the room property.
    if (Get<INetworkEventSystem>().LocalPlayerIsMaster())
        Get<INetworkProperties>().SetProperty(NetworkProperties::Room::RoomIsClosed, "TRUE");
    // Dies before the settlement below. If this death also schedules an end through
    // OnCharacterDie, that routine finds _isEnded set a frame later.
    if (ICharacter* leaver = characters.GetCharacterById(actorNumber))
        leaver->Die();
    EndWithFade();
}

void SurvivalResultsOperations::EndWithFade()
{
    if (!CalculateResults())
        return;
    // The open window, message box and HUD go before the fade starts; the results come up from its
    // callback.
    Get<IWindowFSM<EGameWindowType>>().Advance(EGameWindowType::NothingWindow);
    Get<IMessageBox>().Close();
    Get<IHudController>().DeactivateHudRoot();
    Get<IScreenFadeController>().BeginFastFade({this, &SurvivalResultsOperations::ShowResults});
}

// The single gate to settlement: true for the call that settled, false for later ones, which must
// then show nothing.
bool SurvivalResultsOperations::CalculateResults()
{
    if (_isEnded)
        return false;
    _isEnded = true;
    SettleRankAndReward(_container);

    auto& profile = Get<SharedData>();
    // Read before the profile is overwritten, or the change would come out as 0. From 120 to 135
    // the window gets 15.
    const int publicDangerBefore = profile.PlayerDangerPublic;
    auto& danger = Get<IDangerCalculator>();
    const int internalDanger = danger.GetInternalDanger();
    const int publicDanger = danger.GetPublicDanger();
    profile.PlayerDangerInternal = internalDanger;
    profile.PlayerDangerPublic = publicDanger;
    profile.Save();
    Get<IBattleResultsController>().SetDangerDelta(publicDanger - publicDangerBefore);
    return true;
}

void SurvivalResultsOperations::ShowResults()
{
    Get<IAnalyticsEvents>().UnbindGameEvents();
    Get<INetworkDiconnectObserver>().SetDisconnectByPingEnable(false);
    auto& results = Get<IBattleResultsController>();
    // Subscribed before the window opens, so its closing cannot be missed.
    results.OnClose += {this, &SurvivalResultsOperations::OnResultsClose};
    Get<IWindowFSM<EGameWindowType>>().Advance(EGameWindowType::BattleResultsWindow);
    // Must follow the Advance to the results window, because ShowDanger throws when that window is
    // not open.
    results.ShowDanger();
    Get<INetworkConnector>().Disconnect();
    Get<IBotManager>().RemoveAllBots();
    Get<IBattleResultsPerson>().Show();
}

void SurvivalResultsOperations::OnResultsClose()
{
    LeaveAfterResults(_container);
}

void SurvivalResultsOperations::Dispose()
{
    // The waiting routine would otherwise resume on a disposed object.
    if (_pendingEnd.IsRunning())
        Get<IEngineAPI>().StopRoutineDelegate(_pendingEnd);
    Get<ICharactersStorage>().OnAddCharacter.RemoveAll(this);
    Get<INetworkEventSystem>().OnPlayerDisconnected.RemoveAll(this);
    // Still null if Initialize has not run.
    if (_localPlayer)
        _localPlayer->Model().OnDie.RemoveAll(this);
    Get<IBattleResultsController>().OnClose.RemoveAll(this);
    Get<IDangerCalculator>().Dispose();
}

} // namespace vexmoor
