#pragma once

#include <filesystem>

namespace vexmoor
{

class Engine;

/// Gives an engine its ties to the outside: ProfileFolder, SettingsStore, IHttpClient, ILinkOpener, IAdsSdk,
/// IAnalyticsSdk and IVideoPlayer. One that the engine has already is kept, so a test hands in its own first.
void AddOutsideSystems(Engine& engine, const std::filesystem::path& profileFolder);

} // namespace vexmoor
