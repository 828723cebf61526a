/*
 * Builds the service container for tests over a temporary profile, a set clock and a recorded link
 * opener. Start does the binding and can be repeated: the container and its services live in one
 * arena that is cleared each time, while the device, the engine and the profile folder stay. The
 * other methods resolve from the container of the latest Start, so they need one first.
 */
#include "services/ServicesTest.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/outside/OutsideSystems.h"
#include "engine/storage/ProfileFolder.h"
#include "frame/access/EngineAPI.h"
#include "frame/access/EngineTimeProvider.h"
#include "frame/access/IEngineResourceProvider.h"
#include "frame/config/ConfigsProvider.h"
#include "frame/profile/SharedData.h"
#include "services/abtests/IABTests.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/cipher/EncryptController.h"
#include "services/plugins/PluginsBootstrapper.h"
#include "services/plugins/ServiceBindings.h"

#include <thread>

namespace vexmoor
{

ServicesTest::ServicesTest()
{
    // Start does not set these again, so a time or language that a test changes carries over into
    // its next start.
    device.SetUtcNow(*DateTime::Parse("12/20/2021 14:05:09"));
    device.SetLanguage(ELanguage::English);
}

void ServicesTest::Start()
{
    if (GameObject* oldPlugins = engine.FindObject("_Plugins"))
    {
        // The old plugins go first, with a frame of no length for their removal, while the
        // services in the arena still exist.
        oldPlugins->Destroy();
        engine.RunFrame(0);
    }
    // This ends the old container too, so references a test got from Get before a restart must be
    // fetched again.
    _arena.Clear();
    AddOutsideSystems(engine, profile.Path());
    Container& container = *(_container = &_arena.Make<Container>(engine, _arena));

    BindSecureStore(container);
    // The settings are bound by the secure store, and the test's address has to be in them before
    // the services that download are made.
    Get<DeploymentSettings>().FileHostUrl = fileHostUrl;
    container.Bind<IEngineResourceProvider, EngineResourceProvider>();
    container.BindInstance<IEngineAPI>(_arena.Make<EngineAPI>(engine.CreateObject("Bootstrapper")));
    container.Bind<IEngineTimeProvider, EngineTimeProvider>();
    container.Bind<IConfigsProvider<EConfigProperty>, ConfigsProvider>();
    container.BindInstance<SharedData>(_arena.Make<SharedData>(container.Create<SharedDataLoader>().Load()));
    BindAnalyticsEventsAndABTests(container);

    _plugins = &container.Create<PluginsBootstrapper>();
    _plugins->Bind(false);
    Get<IAnalyticsEvents>().Initialize();
    Get<IABTestsGroupsStorage>().Load();
}

bool ServicesTest::AwaitServer(const std::function<bool()>& condition)
{
    // Each poll sleeps at least 1 ms, so the wait gives up after 20 s or more.
    for (int poll = 0; poll < 20'000 && !condition(); ++poll)
    {
        // With next to no game time, so that the wall clock stays where the test has put it.
        engine.RunFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

std::vector<std::string> ServicesTest::TakeReports()
{
    const auto file = engine.Get<ProfileFolder>().AnalyticsFile();
    const std::string lines = ReadFile(file).value_or("");
    // Removing the file makes the next call start empty. A missing file reads as no reports.
    std::filesystem::remove(file);
    std::vector<std::string> reports;
    for (const std::string_view line : Split(lines, '\n'))
    {
        if (line.empty())
            continue;
        const Json record = Json::Parse(line);
        const Json* error = record.Find("error");
        reports.push_back(error ? "error: " + error->AsString()
                                : record.Find("event")->AsString() + " " + record.Find("parameters")->Dump());
    }
    return reports;
}

std::string ServicesTest::Envelope(const std::string& plain)
{
    const auto& cipher = Get<IEncryptController>();
    // The hash is taken from the plain text, not from the encrypted data beside it.
    return Json(Json::Object{{"hash", cipher.GetSaltMD5(plain)}, {"data", cipher.EncryptString(plain)}}).Dump();
}

} // namespace vexmoor
