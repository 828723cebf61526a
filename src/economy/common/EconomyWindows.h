#pragma once

// The economy's windows in a scene. A scene's installer binds them, then, once its own services are bound, installs
// them: each is joined to its view, reads its table and saved state, and is built. The shops (the bank, the skins shop
// and the award window that both use), the rank window and the daily tasks with their dialogue serve the hub and the
// lobby; the cross-promotion and rate-me windows only the hub.

namespace vexmoor
{

class Container;
class Engine;
class IEngineEventMediator;
class IPlayer;
class ISkinAvatarController;

/// Needs of the scene: IAudioController, IMessageBox, IPoolWrapper and ICurrencyStorage<ECurrencyType>.
void BindEconomyShops(Container& container);
/// The daily tasks panel and its skip dialogue, which the hub and the lobby both hold.
void BindDailyTasks(Container& container);
/// The shops, the daily tasks, and what only the hub has. The cross-promotion and rate-me windows also need
/// IBaseWindowFSM.
void BindHubEconomyWindows(Container& container);

/// `avatar` is the figure that the skins shop dresses; the bank is registered for the frame.
void InstallEconomyShops(Container& container, Engine& engine, IEngineEventMediator& frames,
                         ISkinAvatarController& avatar);
/// Reads the tasks' table and the saved slots, joins the panel and the dialogue to their views, and registers the panel
/// for the frame.
void InstallDailyTasks(Container& container, Engine& engine, IEngineEventMediator& frames);
/// `localPlayer` is the hub's own avatar, which the skins shop dresses.
void InstallHubEconomyWindows(Container& container, Engine& engine, IEngineEventMediator& frames, IPlayer* localPlayer);

/// From the installer's own disposal: the windows stop following the language and drop their result receivers.
void DisposeEconomyWindows(Container& container);

} // namespace vexmoor
