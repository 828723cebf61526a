/*
 * Binds the services that the plugins rely on and those that rely on the plugins. BindSecureStore
 * has to come first, since the plugins resolve DeploymentSettings and the string storage needs
 * IPlayerPrefsSecure. The second function only binds and resolves nothing, so it can run before
 * the plugins are bound.
 */
#include "services/plugins/ServiceBindings.h"

#include "engine/scene/Engine.h"
#include "frame/container/Container.h"
#include "frame/deployment/DeploymentSettings.h"
#include "services/abtests/ABTestLandingAreaTime.h"
#include "services/abtests/ABTestsDataProviders.h"
#include "services/abtests/ABTestsGroupsStorage.h"
#include "services/analytics/AnalyticsEvents.h"
#include "services/prefs/HashSigner.h"
#include "services/prefs/PlayerPrefsSecure.h"

namespace vexmoor
{

void BindSecureStore(Container& container)
{
    auto& engine = container.Resolve<Engine>();
    // The settings are made in the arena, not as a local, because the container goes on handing
    // out references to them after this function returns.
    auto& settings =
        container.Resolve<Arena>().Make<DeploymentSettings>(DeploymentSettings::Read(engine.GetResources()));
    container.BindInstance<DeploymentSettings>(settings);

    // Needs the settings read above for its salt. The signer keeps only a reference to the hash
    // algorithm, and the store below only one to the signer, so the container creates both instead
    // of leaving them on the stack.
    auto& signer = container.Create<StringHashSigner>(container.Create<MD5HashAlgorithm>(), settings.SigningConstant);
    container.BindInstance<IPlayerPrefsSecure>(
        container.Create<PlayerPrefsSecure>(engine.Get<SettingsStore>(), signer));
}

void BindAnalyticsEventsAndABTests(Container& container)
{
    container.Bind<IAnalyticsEvents, AnalyticsEvents>();
    container.Bind<IABTestsGroupsStorage, ABTestsGroupsStorage>();
    container.Bind<IABTestsInternalDataProvider, ABTestsInternalDataProvider>();
    container.Bind<IABTestsExternalDataProvider, ABTestsExternalDataProvider>();
    container.Bind<IABTestLandingAreaTime, ABTestLandingAreaTime>();
}

} // namespace vexmoor
