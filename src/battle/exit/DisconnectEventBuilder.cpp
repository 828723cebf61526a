/*
 * Handles two ways a battle can lose its player: the player object is disposed, which hands the
 * screen to a scene camera, or the link drops, which takes the battle off the screen. Build has to
 * come first, because it stores the player and the game mode that the other two paths read.
 * Whether the results are already open decides if a lost link is also reported and answered with a
 * message that leads to the login scene.
 */
#include "battle/exit/BattleExitBuilders.h"
#include "bots/registry/IBotManager.h"
#include "characters/camera/IAvatarCameraController.h"
#include "characters/input/IInputController.h"
#include "characters/player/PlayerPresence.h"
#include "characters/scenecameras/IKillCameraController.h"
#include "characters/scenecameras/IWalkingCamera.h"
#include "contracts/battle/IGameRoundController.h"
#include "contracts/battle/IGameRoundLandingAreaController.h"
#include "contracts/battle/IGameSceneLogic.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/hud/EGameWindowType.h"
#include "contracts/hud/IHudController.h"
#include "contracts/weapons/IWeapon.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/config/RoomSize.h"
#include "frame/fade/IScreenFadeController.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/navigation/ISceneNavigation.h"
#include "frame/windows/IWindow.h"
#include "hud/results/IBattleResultsController.h"
#include "network/rooms/INetworkRooms.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

namespace
{

/// The weapon in hand, with the hands that hold it.
void HideCurrentWeapon(const ICharacter& character)
{
    // A character may have nothing in hand, and then there is nothing to hide.
    if (IWeapon* weapon = character.WeaponsContainer().CurrentWeapon())
    {
        weapon->SetVisible(false);
        weapon->SetVisibleHands(false);
    }
}

} // namespace

void DisconnectEventBuilder::Build(IPlayer& player)
{
    _player = &player;
    _roomMode = Get<INetworkRoomDataProvider<EGameMode>>().GetGameMode();
    player.OnDispose += {this, &DisconnectEventBuilder::OnPlayerDisposed};
}

void DisconnectEventBuilder::OnPlayerDisposed()
{
    IPlayer& player = *_player;
    player.OnDispose.RemoveAll(this);
    if (IAvatarCameraController* camera = player.AvatarsContainer().AvatarCameraController())
        camera->SetCameraParent(nullptr);
    // From here on Disconnect skips its steps for the local player, because there is no player
    // left to hide.
    _player = nullptr;

    // A kill camera that is showing is only stopped; the walking camera starts when there is none.
    if (Get<IKillCameraController>().IsShowing())
        return Get<IKillCameraController>().StopAndHide();
    const SpawnPointInfo& point = Get<ISpawnPointProviderWalkingCamera>().GetRandomAirplaneSpawnPoint();
    Get<IWalkingCamera>().Play(point, {this, [this] {
                                           auto& fade = Get<IScreenFadeController>();
                                           if (fade.IsUnfaded())
                                               fade.BeginLongFade();
                                       }});
}

void DisconnectEventBuilder::Disconnect()
{
    // Asked once at the start, so that both decisions below agree even if a call between them
    // changes the window.
    const bool resultsAreOpen = ResultsAreOpen();
    if (!resultsAreOpen)
        ReportDisconnect();
    auto& input = Get<IInputController>();
    input.SetCursorLockState(false);
    input.SetInputLockState(true);
    if (_player)
    {
        SetPlayerPresent(*_player, false);
        HideCurrentWeapon(*_player);
    }
    Get<IHudController>().HideAllElements();
    Get<IBotManager>().RemoveAllBots();
    Get<IGameRoundController>().GameOver();
    Get<IGameRoundLandingAreaController>().GameOver();
    HideCharacters();
    // With the results open the battle is still cleared away as above, but no message, window
    // change or scene change follows.
    if (resultsAreOpen)
        return;

    Get<IGameSceneLogic>().HideExitButton();
    const auto& translator = Get<ITranslator>();
    Get<IMessageBox>().ShowMessage(
        translator.Get("ERROR"), translator.Get("DICTONNECT_BY_CLIENT"),
        {this, [this] { Get<ISceneNavigation<ESceneType>>().LoadSceneAsync(ESceneType::Login); }},
        translator.Get("OK"));
    Get<IWindowFSM<EGameWindowType>>().Advance(EGameWindowType::NothingWindow);
    // Set again after the message and the window change, so the cursor ends up free and the input
    // locked whatever those calls did.
    input.SetCursorLockState(false);
    input.SetInputLockState(true);
}

bool DisconnectEventBuilder::ResultsAreOpen() const
{
    return Get<IBattleResultsController>().IsOpen();
}

void DisconnectEventBuilder::ReportDisconnect()
{
    const auto& config = Get<IConfigsProvider<EConfigProperty>>();
    // Any mode but Survival is sized as Deathmatch. The second balance figure is what the bots
    // leave of the full room, not a count of those present: a size of 10 with 4 bots gives 4 and
    // 6.
    const int maxCharacters = RoomSize(config, _roomMode == EGameMode::Survival ? _roomMode : EGameMode::Deathmatch);
    const int bots = Get<IBotManager>().BotsCount();
    auto& analytics = Get<IAnalyticsEvents>();
    analytics.AnalyticsBattleFinishController().SetBalance(bots, maxCharacters - bots);
    analytics.SendEventBattleFinish(EBattleFinishReason::Disconnect, EBattleFinishPlayerResult::NoResult, 0, 0);
}

void DisconnectEventBuilder::HideCharacters()
{
    // The others stay where the link left them, so nobody is seen frozen in mid-stride.
    for (const ICharacter* character : Get<ICharactersStorage>().GetCharacters())
        if (!character->IsBot() && !character->IsLocal())
        {
            character->Model().SetVisible(false);
            HideCurrentWeapon(*character);
        }
}

} // namespace vexmoor
