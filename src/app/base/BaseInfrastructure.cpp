#include "app/base/BaseInfrastructure.h"

#include "engine/scene/Engine.h"
#include "frame/audio/AudioController2D.h"
#include "frame/audio/AudioController3D.h"
#include "frame/audio/SimpleAudioController.h"
#include "frame/messagebox/MessageBoxController.h"
#include "frame/messagebox/MessageBoxControllerView.h"
#include "hub/start/MapInfoDataProvider.h"
#include "hub/start/StartModeGameController.h"

namespace vexmoor
{

void BaseInfrastructure::Initialization()
{
    _container.Bind<IAudioController2D, AudioController2D>();
    _container.Bind<IAudioController3D, AudioController3D>();
    _container.Bind<IAudioController, SimpleAudioController>();
    _container.Bind<IMessageBox, MessageBoxController>();
    _container.Bind<IMapInfoDataProvider, MapInfoDataProvider>();
    _container.Bind<IStartModeGameController, StartModeGameController>();

    Join<IMessageBox>(_engine.RequireComponent<MessageBoxControllerView>());
    Get<IMapInfoDataProvider>().LoadData("Jsons/MapsInfo");
}

} // namespace vexmoor
