/*
 * Resumes play after a battle: when restart data is stored, the scene connects to a server, joins
 * or creates a room with that battle's map and mode, and moves on to the game, or to the base if
 * joining fails. Without that data it starts no connection and just empties the progress bar.
 * Control passes through callbacks, from Initialization to Rejoin and then OnRejoined.
 */
#include "app/loading/LoadingInfrastructure.h"

#include "app/loading/SceneLoadProgressBar.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/profile/SharedData.h"
#include "frame/profile/SharedRestartGameData.h"
#include "network/connection/AutoConnector.h"
#include "network/rooms/INetworkRooms.h"
#include "services/abtests/IABTests.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

namespace
{

class LoadingSceneObjectStorage final : public Component
{
public:
    void ReadFields(FieldReader& fields) override
    {
        fields.Require("progressBarControllerView", ProgressBarControllerView);
    }

    Handle<SceneLoadProgressBarView> ProgressBarControllerView;
};

VX_COMPONENT(LoadingSceneObjectStorage);

} // namespace

void LoadingInfrastructure::Initialization()
{
    const auto& objects = _engine.RequireComponent<LoadingSceneObjectStorage>();
    _container.Bind<ISceneLoadProgressBarController, SceneLoadProgressBarController>();
    _container.Bind<IAutoConnector, AutoConnector>();
    // Joined before the bar's Initialization below, whose StartLoading event this view answers.
    Join<ISceneLoadProgressBarController>(objects.ProgressBarControllerView);

    const auto battle = Get<ISharedRestartGameDataController>().GetData();
    auto& analytics = Get<IAnalyticsEvents>();
    analytics.SetCurrentScene(ESceneType::Loading);
    analytics.AnalyticsBattleFinishController().SetGameStage(EStageGameType::Load);
    analytics.AnalyticsBattleStartController().SetAutoRestart(battle.has_value());

    // The lambda holds its own copy of the restart data, because the local may be gone when the
    // reply arrives.
    if (battle)
        Get<IAutoConnector>().ConnectToBestServer(PlayedRegions, {this, [this, battle] { Rejoin(*battle); }});
    else
        Get<ISceneLoadProgressBarController>().Initialization();
    RegisterUpdatables<IAutoConnector, ISceneLoadProgressBarController>();
}

void LoadingInfrastructure::Rejoin(const SharedRestartGameData& battle)
{
    // The same size goes to the room and to the filter that looks for one, so a room made here
    // fits the search.
    const int roomSize = Get<IConfigsProvider<EConfigProperty>>().GetIntegerValue(
        battle.GameMode == EGameMode::Deathmatch ? EConfigProperty::MaxCharactersCountInDeathmatch
                                                 : EConfigProperty::MaxCharactersCountInSurvival);
    Get<INetworkMatchmaking<EGameMode>>().JoinOrCreateRoom(
        battle.MapKey, roomSize, battle.GameMode, Get<IMatchmakingRules>().GetSqlFilter(battle.GameMode, roomSize),
        Get<SharedData>().PlayerDangerInternal, Get<IABTestLandingAreaTime>().GroupId(),
        {this, &LoadingInfrastructure::OnRejoined});
}

void LoadingInfrastructure::OnRejoined(bool success)
{
    // Dropped on failure as well as success, so the same battle is not tried again when this scene
    // next starts.
    Get<ISharedRestartGameDataController>().RemoveData();
    auto& navigation = Get<ISceneNavigation<ESceneType>>();
    if (success)
        navigation.LoadSceneAsync(ESceneType::Game);
    else
        navigation.LoadScene(ESceneType::Base);
}

} // namespace vexmoor
