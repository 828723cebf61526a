/*
 * Brings up the login scene: caps the frame rate, binds the connector and the audio services, and
 * starts connecting. The hub is loaded from the callback handed to the connector, so
 * Initialization goes on without waiting for it. SharedData, the configs and the scene navigation
 * come from the application container through the same Get as the services bound here.
 */
#include "app/login/LoginInfrastructure.h"

#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "frame/audio/AudioController2D.h"
#include "frame/audio/AudioController3D.h"
#include "frame/audio/SimpleAudioController.h"
#include "frame/common/FpsDisplay.h"
#include "frame/config/IConfigsProvider.h"
#include "frame/profile/SharedData.h"
#include "network/connection/AutoConnector.h"

namespace vexmoor
{

namespace
{

constexpr int HighestFrameRate = 60;
constexpr int SoundSources = 5;

class LoginSceneObjectStorage final : public Component
{
public:
    void ReadFields(FieldReader& fields) override { fields.Require("fpsDisplay", FpsDisplay); }

    // The member has the same name as its type, so the type must be qualified.
    Handle<vexmoor::FpsDisplay> FpsDisplay;
};

VX_COMPONENT(LoginSceneObjectStorage);

} // namespace

void LoginInfrastructure::Initialization()
{
    MatchDisplayRate();
    const auto& objects = _engine.RequireComponent<LoginSceneObjectStorage>();

    _container.Bind<IAutoConnector, AutoConnector>();
    _container.Bind<IAudioController2D, AudioController2D>();
    _container.Bind<IAudioController3D, AudioController3D>();
    _container.Bind<IAudioController, SimpleAudioController>();

    // Resolves IAudioController, so it has to follow the bindings above.
    SetUpAudio();
    objects.FpsDisplay->Object().SetActive(
        Get<IConfigsProvider<EConfigProperty>>().GetBooleanValue(EConfigProperty::IsDebugBuild));

    // The callback looks up the navigation when it runs, not when it is handed over.
    Get<IAutoConnector>().ConnectToBestServer(
        PlayedRegions, {this, [this] { Get<ISceneNavigation<ESceneType>>().LoadScene(ESceneType::Base); }});
    RegisterUpdatables<IAutoConnector>();
}

void LoginInfrastructure::MatchDisplayRate()
{
    // Replaces the start rate of Bootstrapper: a display rate of 144 gives 60, one of 50 stays 50.
    _engine.SetTargetFrameRate(std::min(_engine.Get<Window>().DisplayRate(), HighestFrameRate));
    Log::Info("Set target frame rate: {}", _engine.TargetFrameRate());
}

void LoginInfrastructure::SetUpAudio()
{
    auto& audio = Get<IAudioController>();
    const auto& sharedData = Get<SharedData>();
    audio.Initialize2DAudio("Sounds/Login", SoundSources, "Sounds/Common");
    audio.SetMusicVolume(sharedData.MusicVolume);
    audio.SetSoundsVolume(sharedData.SoundVolume);
}

} // namespace vexmoor
