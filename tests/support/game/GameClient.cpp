/*
 * Runs one instance of the game inside the test program, in step with the playground that it
 * belongs to. Start builds a new engine, prepares its device and services and then boots the
 * application on it; Kill destroys the engine, and Quit tells the engine to quit before that. The
 * options, the profile folder and the transport belong to the client rather than to a run, so they
 * carry over a restart.
 */
#include "support/game/GameClient.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Files.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneManager.h"
#include "support/EngineTest.h"
#include "support/RecordedLinks.h"
#include "support/game/Playground.h"

namespace vexmoor
{

GameClient::GameClient(Playground& playground, const ClientOptions& options)
    : _playground(playground), _options(options), _transport(playground._network)
{
    // Set before Start, so that the first connection already meets these conditions.
    Link() = options.Link;
    Start();
}

Engine& GameClient::GetEngine() const
{
    if (!_engine)
        throw std::logic_error("This client is not running.");
    return *_engine;
}

bool GameClient::IsIn(ESceneType scene) const
{
    // The name alone is not enough, as a load may still be under way when it matches.
    return GetEngine().Scenes().ActiveName() == EnumName(scene) &&
           !Get<ISceneNavigation<ESceneType>>().SceneIsLoading();
}

const std::vector<std::string>& GameClient::OpenedLinks() const
{
    // Start registers a RecordedLinks with each new engine, so the cast holds and the list begins
    // again after a restart.
    return dynamic_cast<RecordedLinks&>(GetEngine().Get<ILinkOpener>()).Opened;
}

int GameClient::ClicksSounding() const
{
    const auto sources = GetEngine().FindComponents<AudioSource>(EInactive::Include);
    return static_cast<int>(std::ranges::count_if(sources, [](const AudioSource* source) {
        return source->IsPlaying() && source->Settings.Clip && source->Settings.Clip->Name == "click";
    }));
}

void GameClient::SaveScreenshot(const std::filesystem::path& name) const
{
    // An absolute name replaces the folder in front of it. Whatever follows the last dot gives way
    // to the extension, so "hub.v2" is saved as "hub.png".
    GetEngine().Get<Graphics>().Screenshot().SavePng(
        (ProgramFolder() / "screenshots" / name).replace_extension(".png"));
}

void GameClient::Start()
{
    // A run still in progress ends here, without the quit notice.
    Kill();
    _engine = std::make_unique<Engine>(
        _playground.resources, EngineOptions{.Seed = _playground.NextSeed(), .ScreenSize = _options.ScreenSize});
    // Registered before the application boots, so that links opened during startup are recorded
    // too.
    _engine->Add<ILinkOpener, RecordedLinks>();
    auto& device = _engine->Get<Device>();
    device.SetLanguage(_options.Language);
    device.SetUtcNow(_playground.Now());
    _fingers.emplace(*_engine, [this] { _playground.RunFrames(1); });
    _bootstrapper = Bootstrapper::Start(*_engine, _transport,
                                        {.Server = _playground._relay.LocalAddress(),
                                         .Profile = ProfilePath(),
                                         .Start = _options.Start,
                                         .IsDevelopmentBuild = _options.IsDevelopmentBuild,
                                         .Scenes = _playground._scenes});
    if (_options.HearsTheMix)
        _engine->Add<AudioMixer>(*_engine, EAudioOutput::Loopback);
}

std::vector<float> GameClient::Hear(float seconds)
{
    std::vector<float> mix;
    // Runs whole frames, so the mix can last longer than asked: with frames of 0.04 s, 0.1 s takes
    // three and gives 0.12 s.
    for (float heard = 0; heard < seconds; heard += _playground.frameTime)
    {
        _playground.RunFrames(1);
        const std::vector<float> frame = GetEngine().Get<AudioMixer>().Render(_playground.frameTime);
        mix.insert(mix.end(), frame.begin(), frame.end());
    }
    return mix;
}

void GameClient::Quit()
{
    GetEngine().Quit();
    Kill();
}

void GameClient::Kill()
{
    // The fingers hold a reference to the engine, so they go first. On a stopped client both
    // resets do nothing, so Kill may be repeated.
    _fingers.reset();
    _engine.reset();
}

void GameClient::Restart()
{
    Quit();
    Start();
}

} // namespace vexmoor
