#pragma once

// The economy's windows in a scene: the bank, the skins shop, the daily tasks and their dialogue, the award window, the
// rank window, and the cross-promotion and rate-me windows. A scene's installer binds them, then, once its own
// services are bound, installs them: each is joined to its view, reads its table and saved state, and is built.

namespace vexmoor
{

class Container;
class Engine;
class IEngineEventMediator;
class IPlayer;

/// Needs of the scene: IAudioController, IMessageBox, IPoolWrapper, ICurrencyStorage<ECurrencyType> and, for the two
/// windows that open by themselves, IBaseWindowFSM.
void BindEconomyWindows(Container& container);

/// `localPlayer` is the hub's own avatar, which the skins shop dresses; the updatables are registered for the frame.
void InstallEconomyWindows(Container& container, Engine& engine, IEngineEventMediator& frames, IPlayer* localPlayer);

} // namespace vexmoor
