#pragma once

// A walk through the whole game by touches on a stepped clock, saving a picture of every scene and window on the way.
// Each stop of the walk is a named step; the walk fails when a stop is not reached, when the log says anything
// above information (a key with no text among it), when the game asks for a file that is not there, or when a
// picture has a text that runs out of its box or shows a key, or a control smaller than a fingertip, off the screen
// or on top of another.

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "support/Fingers.h"
#include "support/game/Playground.h"

#include <filesystem>
#include <functional>
#include <set>

namespace vexmoor
{

struct TourOptions
{
    std::filesystem::path Folder;
    ELanguage Language = ELanguage::English;
    Vector2 ScreenSize{1280, 720};
};

class Tour final : private ILogSink
{
    // Before the playground, so that the log of every client is caught from its start to its end.
    LogScope _scope{this};

public:
    /// Seconds that a scene may take to load.
    static constexpr float LongestSceneLoad = 30;

    explicit Tour(TourOptions options);

    /// A new machine in the tour's language and screen size.
    GameClient& AddClient(ClientOptions options = {});

    /// Runs one stop. What goes wrong in it is named on the standard error and counted; the stops after it still run.
    void Stop(std::string_view name, const std::function<void()>& reach);
    /// Saves the screen as the next picture, and counts what is wrong with its layout.
    void Shoot(GameClient& client, std::string_view name);

    /// Runs until the condition holds; throws with that text when it does not within that much game time.
    void Await(const std::function<bool()>& condition, float seconds, std::string_view what);
    void ReachScene(GameClient& client, ESceneType scene);
    /// Taps the button once a finger can reach it.
    void TapWhenReady(GameClient& client, const Fingers::Target& button, float seconds = 10);
    /// Taps the button, waits for the window, takes its picture and closes it again.
    void Window(GameClient& client, std::string_view name, const std::string& button, const std::string& window,
                const std::string& close);

    int Faults() const { return _faults; }
    int Shots() const { return _shots; }

    Playground playground;

private:
    void Write(ELogLevel level, std::string_view text) override;
    void Fault(std::string_view text);

    TourOptions _options;
    std::string _stop;
    std::vector<std::string> _logged;
    std::set<std::string> _knownMissing;
    int _shots = 0;
    int _faults = 0;
};

/// Swipes the aim zone from that spot until the avatar faces the point.
void TurnTowards(GameClient& client, const GameObject& avatar, Vector3 point, Vector2 inAimZone);

void TourTitleAndHub(Tour& tour);
void TourDeathmatch(Tour& tour);
void TourSurvival(Tour& tour);
void TourTraining(Tour& tour);
void TourServiceWindow(Tour& tour);
void TourLobby(Tour& tour);

} // namespace vexmoor
