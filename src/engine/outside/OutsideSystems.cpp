/*
 * Fills an engine with default implementations of its outside services, each registered under the
 * type that callers look up, and only where that type is still absent.
 */
#include "engine/outside/OutsideSystems.h"

#include "engine/device/Device.h"
#include "engine/outside/CardAds.h"
#include "engine/outside/FileAnalytics.h"
#include "engine/outside/StillVideoPlayer.h"
#include "engine/scene/Engine.h"
#include "engine/storage/ProfileFolder.h"
#include "engine/storage/SettingsStore.h"
#include "engine/web/CurlHttpClient.h"
#include "engine/web/SystemLinkOpener.h"

namespace vexmoor
{
namespace
{

// When T is already present, the arguments go unused and no Implementation is built.
template <class T, class Implementation = T, class... Args> T& AddIfMissing(Engine& engine, Args&&... args)
{
    T* present = engine.Find<T>();
    return present ? *present : engine.Add<T, Implementation>(std::forward<Args>(args)...);
}

} // namespace

void AddOutsideSystems(Engine& engine, const std::filesystem::path& profileFolder)
{
    // Comes first, because the settings and analytics files below take their paths from whichever
    // profile folder the engine ends up with.
    const auto& profile = AddIfMissing<ProfileFolder>(engine, profileFolder);
    AddIfMissing<SettingsStore>(engine, engine, profile.SettingsFile());
    AddIfMissing<IHttpClient, CurlHttpClient>(engine);
    AddIfMissing<ILinkOpener, SystemLinkOpener>(engine);
    AddIfMissing<IAdsSdk, CardAds>(engine, engine);
    AddIfMissing<IAnalyticsSdk, FileAnalytics>(engine, engine.Get<Device>(), profile.AnalyticsFile());
    AddIfMissing<IVideoPlayer, StillVideoPlayer>(engine, engine);
}

} // namespace vexmoor
