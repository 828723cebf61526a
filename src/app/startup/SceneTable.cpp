/*
 * Pairs the scenes of the game with the installers that set them up.
 */
#include "app/startup/SceneTable.h"

#include "app/base/BaseInfrastructure.h"
#include "app/battle/GameInfrastructure.h"
#include "app/loading/LoadingInfrastructure.h"
#include "app/lobby/LobbyInfrastructure.h"
#include "app/login/LoginInfrastructure.h"
#include "app/startup/SharedContainer.h"

namespace vexmoor
{

// Default for ApplicationOptions::Scenes, whose rows Bootstrapper adds to the navigation; a new
// scene needs a row here. Game and Polygon share one installer type, but each row makes its own
// instance.
std::vector<SceneRow> GameSceneTable()
{
    return {
        SceneRow::Of<LoginInfrastructure>(ESceneType::Login),  SceneRow::Of<BaseInfrastructure>(ESceneType::Base),
        SceneRow::Of<LobbyInfrastructure>(ESceneType::Lobby),  SceneRow::Of<GameInfrastructure>(ESceneType::Game),
        SceneRow::Of<GameInfrastructure>(ESceneType::Polygon), SceneRow::Of<LoadingInfrastructure>(ESceneType::Loading),
    };
}

} // namespace vexmoor
