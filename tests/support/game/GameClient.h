#pragma once

#include "app/startup/Bootstrapper.h"
#include "engine/device/Device.h"
#include "frame/container/Container.h"
#include "realtime/transport/MemoryTransport.h"
#include "support/Fingers.h"
#include "support/core/TemporaryFolder.h"

namespace vexmoor
{

class Playground;

struct ClientOptions
{
    EStartTarget Start = EStartTarget::Hub;
    Vector2 ScreenSize{1280, 720};
    /// The device's, which a new profile follows.
    ELanguage Language = ELanguage::English;
    realtime::LinkConditions Link;
    bool IsDevelopmentBuild = false;
    /// Mixes its sounds for `Hear` instead of playing them nowhere.
    bool HearsTheMix = false;
    /// Where it keeps its profile; by default a folder of its own that goes with it.
    std::filesystem::path Profile;
};

/// One player's machine, running the real application without a window. Its profile lasts as long as it does.
class GameClient
{
public:
    GameClient(Playground& playground, const ClientOptions& options);
    ~GameClient() { Kill(); }
    GameClient(const GameClient&) = delete;
    GameClient& operator=(const GameClient&) = delete;

    bool IsRunning() const { return _engine != nullptr; }
    Engine& GetEngine() const;

    /// A service of the current scene, the app-wide ones included.
    template <class T> T& Get() const { return GetBootstrapper().SceneContainer().Resolve<T>(); }
    Bootstrapper& GetBootstrapper() const { return *_bootstrapper; }
    /// Whether that scene is shown and installed, with no load under way.
    bool IsIn(ESceneType scene) const;

    /// While a gesture lasts, every client and the network go on.
    Fingers& Touch() { return _fingers.value(); }
    /// Delay, jitter, loss and cuts on the way to the relay; a change holds at once.
    realtime::LinkConditions& Link() { return _transport.Conditions(); }
    /// What the game has asked a browser to open in this run.
    const std::vector<std::string>& OpenedLinks() const;
    const std::filesystem::path& ProfilePath() const
    {
        return _options.Profile.empty() ? _profile.Path() : _options.Profile;
    }

    /// How many interface clicks are sounding now; one lasts a few frames.
    int ClicksSounding() const;

    /// The mix of the coming frames, as left and right samples in turn, while frames run for every client. Only for a
    /// client that hears the mix.
    std::vector<float> Hear(float seconds);

    /// Draws the screen as it is now into `screenshots/<name>.png` beside the program, or to an absolute path.
    void SaveScreenshot(const std::filesystem::path& name) const;

    /// What the next Start goes by.
    ClientOptions& Options() { return _options; }
    /// Starts the application again, on the profile that the last run left.
    void Start();
    /// Closes it in the ordinary way.
    void Quit();
    /// Ends it without the quit notice.
    void Kill();
    void Restart();

private:
    Playground& _playground;
    ClientOptions _options;
    TemporaryFolder _profile;
    realtime::MemoryTransport _transport;
    std::unique_ptr<Engine> _engine;
    Handle<Bootstrapper> _bootstrapper;
    std::optional<Fingers> _fingers;
};

} // namespace vexmoor
