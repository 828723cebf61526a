#include "app/startup/SceneTable.h"

#include "app/loading/LoadingInfrastructure.h"
#include "app/login/LoginInfrastructure.h"
#include "app/startup/SharedContainer.h"

namespace vexmoor
{

std::vector<SceneRow> GameSceneTable()
{
    return {
        SceneRow::Of<LoginInfrastructure>(ESceneType::Login),
        SceneRow::Of<LoadingInfrastructure>(ESceneType::Loading),
    };
}

} // namespace vexmoor
