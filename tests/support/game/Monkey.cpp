#include "support/game/Monkey.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Control.h"
#include "engine/ui/InputField.h"
#include "frame/config/IConfigsProvider.h"

#include <fmt/ranges.h>

namespace vexmoor
{
namespace
{

using namespace std::chrono;

constexpr std::array Starts{EStartTarget::Hub, EStartTarget::Survival, EStartTarget::Deathmatch, EStartTarget::Training,
                            EStartTarget::Lobby};
constexpr float ShortestVisit = 60;
/// Rounds short enough that a visit sees a battle end.
constexpr float DeathmatchRound = 90;
constexpr float LandingArea = 5;
/// A screen that changes within this is moving on by itself.
constexpr float GlanceSeconds = 1;
/// Loads, flights and countdowns take no longer than this to move on.
constexpr float LongestWait = 45;
constexpr size_t MostControlsTried = 40;

/// What a player might type, the hostile included.
const std::array Words{std::string(),
                       std::string("a"),
                       std::string("Вася漢字🙂"),
                       std::string(300, 'W'),
                       std::string("'; DROP TABLE settings; --"),
                       std::string("../../etc/passwd"),
                       std::string("%s%n{}{0}"),
                       std::string("Player1")};

} // namespace

Monkey::Monkey(Playground& playground, uint64_t seed, float longestVisit)
    : _playground(playground), _random(seed), _longestVisit(longestVisit)
{
}

std::vector<std::string> Monkey::Play(float seconds)
{
    const float start = _playground.PlayedSeconds();
    const auto played = [&] { return _playground.PlayedSeconds() - start; };
    while (played() < seconds)
    {
        Visit(Starts[static_cast<size_t>(_visits) % Starts.size()]);
        const float end =
            std::min(seconds, played() + std::uniform_real_distribution<float>(ShortestVisit, _longestVisit)(_random));
        while (played() < end)
        {
            if (_client->GetEngine().HasQuit())
                _client->Start();
            Burst();
            CheckTheWayOut();
        }
    }
    return std::exchange(_findings, {});
}

void Monkey::Visit(EStartTarget start)
{
    ++_visits;
    if (!_client)
    {
        _client = &_playground.AddClient({.Start = start});
        return;
    }
    // Half the time the player closes the game; otherwise the system kills it.
    if (_client->IsRunning() && Chance() < 0.5f)
        _client->Quit();
    _client->Options().Start = start;
    _client->Start();
}

void Monkey::Burst()
{
    ShortenRounds();
    for (int action = Between(5, 15); action > 0; --action)
    {
        if (!_client->IsRunning() || _client->GetEngine().HasQuit())
            return;
        try
        {
            Act();
            // A scene that a gesture leads through counts as seen, even when the next one leads out of it.
            if (_client->IsRunning() && !_client->GetEngine().HasQuit())
                Look();
        }
        catch (const std::exception& error)
        {
            Note(fmt::format("A gesture failed: {}", error.what()));
        }
    }
}

void Monkey::Act()
{
    const float roll = Chance();
    if (roll < 0.40f)
        TapAControl();
    else if (roll < 0.55f)
        TapAnywhere();
    else if (roll < 0.70f)
        DragAnywhere();
    else if (roll < 0.80f)
        SeveralFingers();
    else if (roll < 0.83f)
        TypeIntoAField();
    else if (roll < 0.87f)
        PutAway();
    else
        _playground.RunFrames(Between(1, 60));
}

void Monkey::TapAControl()
{
    const std::vector<GameObject*> controls = PressableControls();
    if (controls.empty())
        return TapAnywhere();
    GameObject& control = *Pick(controls);
    // Some taps are long presses.
    const int finger = _client->Touch().Down(control);
    if (Chance() < 0.2f)
        _client->Touch().MoveBy(finger, {}, Between(5, 45));
    _client->Touch().Up(finger);
}

void Monkey::TapAnywhere()
{
    _client->Touch().Tap(AnyPoint());
}

void Monkey::DragAnywhere()
{
    _client->Touch().Drag(AnyPoint(), AnyPoint(), Between(1, 20));
}

void Monkey::SeveralFingers()
{
    Fingers& fingers = _client->Touch();
    std::vector<int> down;
    // Half of them on controls, so that two buttons are held at once.
    for (int count = Between(2, 4); count > 0; --count)
    {
        const std::vector<GameObject*> controls = PressableControls();
        if (controls.empty() || Chance() < 0.5f)
            down.push_back(fingers.Down(AnyPoint()));
        else
            down.push_back(fingers.Down(*Pick(controls)));
    }
    for (int step = Between(1, 10); step > 0; --step)
        for (const int finger : down)
            fingers.MoveBy(finger, {static_cast<float>(Between(-80, 80)), static_cast<float>(Between(-80, 80))});
    std::ranges::shuffle(down, _random);
    for (const int finger : down)
        fingers.Up(finger);
}

void Monkey::TypeIntoAField()
{
    for (const ui::InputField* field : _client->GetEngine().FindComponents<ui::InputField>())
        if (_client->Touch().CanPress(field->Object()))
            return _client->Touch().Type(*field, Pick(Words));
}

void Monkey::PutAway()
{
    Engine& engine = _client->GetEngine();
    engine.SetPaused(true);
    _playground.RunFrames(Between(1, 90));
    // Now and then the phone stays in a pocket overnight.
    if (Chance() < 0.2f)
        _playground.SkipWallClock(hours(Between(1, 30)));
    if (_client->IsRunning())
        _client->GetEngine().SetPaused(false);
}

void Monkey::CheckTheWayOut()
{
    if (!_client->IsRunning() || _client->GetEngine().HasQuit())
        return;
    const Screen before = Look();
    const auto movedOn = [&] { return !_client->IsRunning() || _client->GetEngine().HasQuit() || Look() != before; };
    if (_playground.RunUntil(movedOn, GlanceSeconds))
        return;

    std::set<std::string> tried;
    while (tried.size() < MostControlsTried && !movedOn())
    {
        GameObject* untried = nullptr;
        for (GameObject* control : PressableControls())
            if (tried.insert(control->Path()).second)
            {
                untried = control;
                break;
            }
        if (!untried)
            break;
        _client->Touch().Tap(*untried);
        _playground.RunFrames(5);
    }
    if (!_playground.RunUntil(movedOn, LongestWait))
    {
        _client->SaveScreenshot(fmt::format("monkey-stuck-{}", _findings.size()));
        Note(fmt::format("This screen cannot be left: {}", fmt::join(before, ", ")));
    }
}

void Monkey::ShortenRounds() const
{
    auto& config = _client->GetBootstrapper().ApplicationContainer().Resolve<IConfigsProvider<EConfigProperty>>();
    config.SetValue(EConfigProperty::RoomRoundDurationDeathmatch, DeathmatchRound);
    config.SetValue(EConfigProperty::RoomLandingAreaDuration, LandingArea);
}

Monkey::Screen Monkey::Look()
{
    Screen screen;
    for (GameObject* control : PressableControls())
        screen.push_back(control->Path());
    std::ranges::sort(screen);
    screen.erase(std::ranges::unique(screen).begin(), screen.end());
    const std::string scene(_client->GetEngine().Scenes().ActiveName());
    _scenesSeen.insert(scene);
    screen.insert(screen.begin(), scene);
    return screen;
}

std::vector<GameObject*> Monkey::PressableControls() const
{
    std::vector<GameObject*> found;
    const Fingers& fingers = _client->Touch();
    for (const ui::Control* control : _client->GetEngine().FindComponents<ui::Control>())
    {
        // The hub's boards are canvases in the world, pressed through the camera.
        if (ui::Canvas::Of(control->Object()) && fingers.CanPress(control->Object()))
            found.push_back(&control->Object());
    }
    return found;
}

Vector2 Monkey::AnyPoint()
{
    const Vector2 size = _client->GetEngine().ScreenSize();
    return {std::uniform_real_distribution<float>(0, size.x)(_random),
            std::uniform_real_distribution<float>(0, size.y)(_random)};
}

void Monkey::Note(std::string finding)
{
    const std::string scene =
        _client->IsRunning() ? std::string(_client->GetEngine().Scenes().ActiveName()) : std::string("no scene");
    _findings.push_back(fmt::format("In {}, after {} visits: {}", scene, _visits, std::move(finding)));
}

} // namespace vexmoor
