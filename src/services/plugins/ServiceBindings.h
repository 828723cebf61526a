// The services that the application's container binds ahead of its plugins.
#pragma once

namespace vexmoor
{

class Container;

/// Reads and binds DeploymentSettings, then binds IPlayerPrefsSecure over the engine's settings store.
void BindSecureStore(Container& container);

/// Binds IAnalyticsEvents, the A/B tests' two lists and groups, and the landing-area test. They can be resolved once
/// the plugins are bound.
void BindAnalyticsEventsAndABTests(Container& container);

} // namespace vexmoor
