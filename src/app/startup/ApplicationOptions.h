#pragma once

#include "app/startup/SceneTable.h"
#include "realtime/transport/Address.h"

#include <filesystem>

namespace vexmoor
{

/// Where a developer is taken from the hub, as soon as it is first reached.
enum class EStartTarget
{
    Hub,
    Survival,
    Deathmatch,
    Training,
    Lobby
};

struct ApplicationOptions
{
    realtime::Address Server;
    std::filesystem::path Profile;
    EStartTarget Start = EStartTarget::Hub;
    /// Shows the debug panels.
    bool IsDevelopmentBuild = false;
    std::vector<SceneRow> Scenes = GameSceneTable();
};

} // namespace vexmoor
