/*
 * Registers the common services of a scene in the container it is given, pairing each interface
 * with its implementation. Each call works on that container alone, so two scenes do not share
 * these bindings.
 */
#include "app/common/SceneFrameBindings.h"

#include "app/common/SavingTroubleNotice.h"
#include "app/login/NicknameValidator.h"
#include "frame/audio/AudioController2D.h"
#include "frame/audio/AudioController3D.h"
#include "frame/audio/SimpleAudioController.h"
#include "frame/buildinfo/PlayerSettingsDataProvider.h"
#include "frame/common/UiUtility.h"
#include "frame/container/Container.h"
#include "frame/currency/CurrencyStorage.h"
#include "frame/messagebox/MessageBoxController.h"
#include "frame/pooling/PoolWrapper.h"
#include "frame/viewfilter/ViewFilter.h"

namespace vexmoor
{

void BindSceneFrameServices(Container& container)
{
    container.Bind<ICurrencyStorage<ECurrencyType>, CurrencyStorage>();
    container.Bind<IAudioController2D, AudioController2D>();
    container.Bind<IAudioController3D, AudioController3D>();
    container.Bind<IAudioController, SimpleAudioController>();
    container.Bind<IPoolWrapper, PoolWrapper>();
    container.Bind<IMessageBox, MessageBoxController>();
    container.Bind<INicknameValidator, NicknameValidator>();
    container.Bind<IUiUtility, UiUtility>();
    container.Bind<IPlayerSettingsDataProvider, PlayerSettingsDataProvider>();
    container.Bind<IViewFilterDataProvider, ViewFilterDataProvider>();
    // Created at once and not bound, because nothing asks for it by an interface. Its constructor
    // only subscribes and queues a check, and it resolves the message box and translator later,
    // when the check runs.
    container.Create<SavingTroubleNotice>();
}

} // namespace vexmoor
