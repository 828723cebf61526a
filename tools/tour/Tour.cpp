/*
 * Runs the walk's steps and collects what goes wrong. A stop's body drives a client through taps
 * and timed waits, and a wait that runs out throws, which ends that body alone. Stop catches the
 * exception, then turns the log lines gathered by Write and newly missing files into faults. Shoot
 * adds faults of layout and untranslated captions without throwing, so the body carries on after a
 * bad picture.
 */
#include "Tour.h"

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/Fingers.h"

#include <fmt/format.h>

#include <cmath>
#include <iostream>
#include <numbers>
#include <regex>

namespace vexmoor
{

Tour::Tour(TourOptions options) : _options(std::move(options)) {}

GameClient& Tour::AddClient(ClientOptions options)
{
    // Overwrites whatever language and screen size the caller passed; other options, such as
    // Start, are kept.
    options.Language = _options.Language;
    options.ScreenSize = _options.ScreenSize;
    return playground.AddClient(options);
}

void Tour::Stop(std::string_view name, const std::function<void()>& reach)
{
    _stop = name;
    try
    {
        reach();
    }
    catch (const std::exception& error)
    {
        Fault(fmt::format("not reached: {}", error.what()));
    }
    // The exchange empties the list as it is read, so a line counts once. Lines logged between two
    // stops are charged to the later one.
    for (const std::string& line : std::exchange(_logged, {}))
        Fault(fmt::format("the log says: {}", line));
    // A path counts only at its first insertion, so a file still listed as missing at later stops
    // adds no further faults.
    for (const std::string& file : playground.resources.FilesMissing())
        if (_knownMissing.insert(file).second)
            Fault(fmt::format("the game asked for {}, which is not there", file));
}

void Tour::Shoot(GameClient& client, std::string_view name)
{
    // The number runs across all clients, so two pictures with the same name get different files:
    // a third shot named hub becomes 03-hub.png.
    const std::string picture = fmt::format("{:02}-{}.png", ++_shots, name);
    client.SaveScreenshot(_options.Folder / picture);
    for (const std::string& fault : LayoutFaults(client.GetEngine()))
        Fault(fmt::format("{}: {}", picture, fault));
    // A caption that a view set from its key without looking the text up.
    static const std::regex key("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    // The whole text must match and needs an underscore: RATE_ME is a fault, while OK is not.
    for (const ui::Text* text : client.GetEngine().FindComponents<ui::Text>())
        if (text->IsEnabled() && ui::GroupState::Of(text->Object()).IsShown() && std::regex_match(text->GetText(), key))
            Fault(fmt::format("{}: {} shows the key {}", picture, text->Object().Path(), text->GetText()));
}

void Tour::Await(const std::function<bool()>& condition, float seconds, std::string_view what)
{
    if (!playground.RunUntil(condition, seconds))
        throw std::runtime_error(std::string(what));
}

void Tour::ReachScene(GameClient& client, ESceneType scene)
{
    Await([&] { return client.IsIn(scene); }, LongestSceneLoad,
          fmt::format("the client did not get to the {} scene", EnumName(scene)));
}

void Tour::TapWhenReady(GameClient& client, const Fingers::Target& button, float seconds)
{
    // The message is built before the wait starts. A path is quoted as given; another kind of
    // target is looked up for its path.
    const auto* path = std::get_if<std::string>(&button.Value);
    Await([&] { return client.Touch().CanPress(button); }, seconds,
          fmt::format("{} cannot be pressed", path ? *path : client.Touch().Find(button).Path()));
    client.Touch().Tap(button);
}

void Tour::Window(GameClient& client, std::string_view name, const std::string& button, const std::string& window,
                  const std::string& close)
{
    // This is a whole stop of its own, so call it beside other stops, not inside one: Stop
    // replaces the current name and does not restore it.
    Stop(name, [&] {
        TapWhenReady(client, button);
        Await([&] { return client.Touch().IsShown(window); }, 2, fmt::format("{} opens nothing", button));
        playground.RunFrames(10);
        Shoot(client, name);
        TapWhenReady(client, close, 2);
        playground.RunFrames(3);
    });
}

void TurnTowards(GameClient& client, const GameObject& avatar, Vector3 point, Vector2 inAimZone)
{
    const auto turn = [&] {
        const Vector3 facing = avatar.Forward();
        const Vector3 wanted = point - avatar.Position();
        const float degrees =
            (std::atan2(wanted.x, wanted.z) - std::atan2(facing.x, facing.z)) * 180 / std::numbers::pi_v<float>;
        // Takes the shorter way round: headings of 170 and -170 differ by 340 degrees, which
        // becomes -20.
        return std::remainder(degrees, 360.f);
    };
    // The angle is measured afresh for each swipe. A swipe is twice the angle, capped at 160: 20
    // degrees drags 40, 90 degrees drags 160. After 40 swipes it returns without throwing, even if
    // still off target.
    for (int swipe = 0; swipe < 40 && std::abs(turn()) > 3; ++swipe)
        client.Touch().Drag(inAimZone, inAimZone + Vector2(std::clamp(turn() * 2, -160.f, 160.f), 0), 4);
}

void Tour::Write(ELogLevel level, std::string_view text)
{
    if (level != ELogLevel::Info)
        _logged.emplace_back(text);
}

void Tour::Fault(std::string_view text)
{
    ++_faults;
    std::cerr << fmt::format("{}: {}\n", _stop, text);
}

} // namespace vexmoor
