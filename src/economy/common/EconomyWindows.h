#pragma once

// The economy's windows in a scene, bound together; the scene's installer joins, loads and builds each in its own
// order. The shops (the bank, the skins shop and the award window that both use), the rank window and the daily tasks
// with their dialogue serve the hub and the lobby; the cross-promotion and rate-me windows only the hub.

namespace vexmoor
{

class Container;

/// Needs of the scene: IAudioController, IMessageBox, IPoolWrapper and ICurrencyStorage<ECurrencyType>.
void BindEconomyShops(Container& container);
/// The daily tasks panel and its skip dialogue, which the hub and the lobby both hold.
void BindDailyTasks(Container& container);
/// The shops, the daily tasks, and what only the hub has. The cross-promotion and rate-me windows also need
/// IBaseWindowFSM.
void BindHubEconomyWindows(Container& container);

} // namespace vexmoor
