/*
 * Acts as a player's fingers, mouse and keyboard on a running interface. A target is a point, an
 * object or a path of names. Paths are resolved to the best matching widget, whose middle is
 * pressed only if nothing stands in the way, and the resulting events go to the engine's input,
 * followed by a frame so that they take effect. LayoutFaults uses the same checks without pressing
 * anything, to list texts and controls that a player could not read or hit.
 */
#include "support/Fingers.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

#include <fmt/core.h>

namespace vexmoor
{
namespace
{

// The parts of a path need not be direct parent and child: Window/Close finds a Close at any depth
// below a Window. An object can be found twice when names repeat along its branch, which does no
// harm because callers take the best match or ask whether there is one.
void CollectByPath(std::span<GameObject* const> objects, std::string_view path, std::vector<GameObject*>& found)
{
    const size_t slash = path.find('/');
    for (GameObject* object : objects)
    {
        if (object->Name() == path)
            found.push_back(object);
        else if (object->Name() == path.substr(0, slash))
            CollectByPath(object->Children(), path.substr(slash + 1), found);
        CollectByPath(object->Children(), path, found);
    }
}

ui::Box ScreenBoxOf(GameObject& widget)
{
    return ui::Rect::Of(widget).ScreenBox();
}

bool IsOnScreen(const Engine& engine, Vector2 point)
{
    // One pixel of grace absorbs rounding at the edges.
    return ui::Box{{}, engine.ScreenSize()}.Grown(1).Contains(point);
}

bool Overlap(const ui::Box& a, const ui::Box& b)
{
    // The shared area is negative on an axis where the boxes are apart. More than a pixel on both
    // axes is needed, so neighbours that share an edge do not count.
    const Vector2 shared = glm::min(a.Max(), b.Max()) - glm::max(a.Min, b.Min);
    return shared.x > 1 && shared.y > 1;
}

bool Holds(const ui::Box& outer, const ui::Box& inner)
{
    return outer.Grown(1).Contains(inner.Min) && outer.Grown(1).Contains(inner.Max());
}

} // namespace

Fingers::Fingers(Engine& engine, std::function<void()> runFrame) : _engine(engine), _runFrame(std::move(runFrame))
{
    if (!_runFrame)
        _runFrame = [&engine] { engine.RunFrame(1.0f / 30); };
}

// A point has no matches and makes std::get throw, so callers that accept points sort them out
// first.
std::vector<GameObject*> Fingers::Matches(const Target& widget) const
{
    if (const auto* object = std::get_if<GameObject*>(&widget.Value))
        return {*object};
    std::vector<GameObject*> found;
    CollectByPath(_engine.Roots(), std::get<std::string>(widget.Value), found);
    return found;
}

// Gives the first reason found, or an empty text when a press on the widget's middle would reach
// it.
std::string Fingers::Obstacle(GameObject& widget) const
{
    if (!ui::GroupState::Of(widget).IsShown())
        return "it is hidden";
    const Vector2 middle = ScreenBoxOf(widget).Center();
    if (!IsOnScreen(_engine, middle))
        return "it is off the screen";
    GameObject* topmost = _engine.Get<ui::UiSystem>().WidgetAt(middle);
    // The label of a button, or a slot of a panel that takes drags, stands for what handles it.
    if (topmost && (topmost->IsWithin(widget) || topmost == ui::FindHandler<ui::IPressHandler>(&widget) ||
                    topmost == ui::FindHandler<ui::IDragHandler>(&widget)))
        return {};
    return topmost ? "it is covered by " + topmost->Path() : "it takes no presses there";
}

GameObject& Fingers::Find(const Target& widget) const
{
    const std::vector<GameObject*> matches = Matches(widget);
    if (matches.empty())
        throw std::runtime_error(fmt::format("There is no widget {}", std::get<std::string>(widget.Value)));
    // Scores 2 for a widget that can be reached, 1 for one that is shown but blocked and 0 for a
    // hidden one. Among equals the first in the tree wins, so a hidden namesake never hides a
    // visible one.
    return **std::ranges::max_element(matches, {}, [this](GameObject* match) {
        return ui::GroupState::Of(*match).IsShown() ? 1 + (Obstacle(*match).empty() ? 1 : 0) : 0;
    });
}

bool Fingers::IsShown(const Target& widget) const
{
    return std::ranges::any_of(Matches(widget),
                               [](const GameObject* match) { return ui::GroupState::Of(*match).IsShown(); });
}

bool Fingers::CanPress(const Target& widget) const
{
    return std::ranges::any_of(Matches(widget), [this](GameObject* match) {
        // Asks more than a press does: Obstacle ignores whether a control is interactable, so a
        // disabled button can be tapped but is not reported as pressable.
        const auto* control = match->GetComponent<ui::Control>();
        return Obstacle(*match).empty() && (!control || control->IsInteractable());
    });
}

Vector2 Fingers::PositionOf(const Target& target) const
{
    const auto* point = std::get_if<Vector2>(&target.Value);
    return point ? *point : ScreenBoxOf(Find(target)).Center();
}

Vector2 Fingers::PressPoint(const Target& target) const
{
    if (!std::holds_alternative<Vector2>(target.Value))
    {
        GameObject& widget = Find(target);
        // Throws rather than pressing whatever covers the widget. A bare point is pressed
        // unchecked.
        if (const std::string obstacle = Obstacle(widget); !obstacle.empty())
            throw std::runtime_error(fmt::format("{} cannot be pressed: {}", widget.Path(), obstacle));
    }
    return PositionOf(target);
}

int Fingers::Down(const Target& target)
{
    int finger = 0;
    // Takes the lowest free number: with 0 and 2 down, the next finger is 1.
    while (_down.contains(finger))
        ++finger;
    // Comes before the finger is recorded, so a target that cannot be pressed leaves no finger
    // down.
    const Vector2 point = PressPoint(target);
    _down[finger] = point;
    _engine.Get<Input>().PushTouch(finger, ETouchPhase::Began, point);
    _runFrame();
    return finger;
}

void Fingers::Move(int finger, const Target& to, int frames)
{
    const Vector2 start = _down.at(finger);
    // Read once, so a target that moves during the drag is not followed.
    const Vector2 end = PositionOf(to);
    for (int frame = 1; frame <= frames; ++frame)
    {
        // Counted from the start, not from the last step: four frames give 1/4, 2/4, 3/4 and the
        // exact end.
        _down[finger] = Lerp(start, end, static_cast<float>(frame) / static_cast<float>(frames));
        _engine.Get<Input>().PushTouch(finger, ETouchPhase::Moved, _down[finger]);
        _runFrame();
    }
}

void Fingers::MoveBy(int finger, Vector2 pixels, int frames)
{
    Move(finger, _down.at(finger) + pixels, frames);
}

void Fingers::Up(int finger)
{
    _engine.Get<Input>().PushTouch(finger, ETouchPhase::Ended, _down.at(finger));
    _down.erase(finger);
    _runFrame();
}

void Fingers::Tap(const Target& target)
{
    Up(Down(target));
}

void Fingers::Drag(const Target& from, const Target& to, int frames)
{
    const int finger = Down(from);
    Move(finger, to, frames);
    Up(finger);
}

void Fingers::ScrollTo(const Target& widget)
{
    constexpr int MostDrags = 50;
    constexpr int FramesToRest = 8;
    GameObject& object = Find(widget);
    const auto* view = object.GetComponentInParent<ui::ScrollView>();
    // Gives up quietly after the last drag or when there is no scroll view. The press that follows
    // then tells what is in the way.
    for (int drags = 0; view && drags < MostDrags && !Obstacle(object).empty(); ++drags)
    {
        const ui::Box box = ScreenBoxOf(view->Object());
        const int finger = Down(view->Object());
        // Starting from the middle, half the view's size is the furthest a finger can go and stay
        // inside. In a view 400 high, a widget 900 away is brought nearer by 200 per drag.
        MoveBy(finger, glm::clamp(box.Center() - PositionOf(object), -box.Size / 2.0f, box.Size / 2.0f), 2);
        // A zero offset holds the finger still for these frames, so that the view is not flung on
        // release.
        MoveBy(finger, {}, FramesToRest);
        Up(finger);
    }
}

void Fingers::Type(const Target& field, std::string_view text)
{
    const auto& typedInto = Find(field).RequireComponent<ui::InputField>();
    Tap(typedInto);
    auto& input = _engine.Get<Input>();
    // The presses are queued without a frame between them, so the length is taken once, before any
    // of them is handled. The frames of the closing Return deal with the keys and the text.
    for (size_t left = CharacterCount(typedInto.GetText()); left > 0; --left)
        input.PushKey("Backspace", true);
    input.PushKey("Backspace", false);
    input.PushText(text);
    PressKey("Return");
}

void Fingers::PressKey(std::string_view key)
{
    // Press and release fall into separate frames, so the key is seen held for one.
    for (const bool down : {true, false})
    {
        _engine.Get<Input>().PushKey(key, down);
        _runFrame();
    }
}

void Fingers::Click(const Target& target)
{
    _engine.Get<Input>().PushMouseMove(PressPoint(target), {});
    for (const bool down : {true, false})
    {
        _engine.Get<Input>().PushMouseButton("MouseLeft", down);
        _runFrame();
    }
}

std::vector<std::string> LayoutFaults(Engine& engine)
{
    constexpr float Fingertip = 48;
    std::vector<std::string> faults;
    // Input fields are left out, as what is typed there may be longer than the field.
    for (const ui::Text* text : engine.FindComponents<ui::Text>())
        if (text->IsEnabled() && ui::GroupState::Of(text->Object()).IsShown() &&
            !text->Object().GetComponentInParent<ui::InputField>() && text->Overflows())
            faults.push_back(fmt::format("{} overflows with \"{}\"", text->Object().Path(), text->GetText()));

    const Fingers fingers(engine);
    std::vector<GameObject*> reachable;
    for (const ui::Control* control : engine.FindComponents<ui::Control>())
    {
        GameObject& object = control->Object();
        const ui::Canvas* canvas = ui::Canvas::Of(object);
        if (!canvas || canvas->IsInWorld() || !ui::GroupState::Of(object).TakesPresses())
            continue;
        const ui::Box box = ScreenBoxOf(object);
        // The limit is in canvas units: at a scale of 2 it is 96 pixels, and the half pixel lets
        // 95.5 pass.
        if (std::min(box.Size.x, box.Size.y) + 0.5f < Fingertip * canvas->Place().ToPixels.Scale())
            faults.push_back(object.Path() + " is smaller than a fingertip");
        // Content under a mask may lie outside the screen until it is scrolled, so it is checked
        // for size alone.
        if (object.GetComponentInParent<ui::Mask>())
            continue;
        if (!IsOnScreen(engine, box.Min) || !IsOnScreen(engine, box.Max()))
            faults.push_back(object.Path() + " runs off the screen");
        if (!fingers.CanPress(object))
            continue;
        // A control wholly on top of another is meant: a window's buttons over its close area, say.
        for (GameObject* other : reachable)
            if (const ui::Box otherBox = ScreenBoxOf(*other);
                Overlap(box, otherBox) && !Holds(box, otherBox) && !Holds(otherBox, box))
                faults.push_back(fmt::format("{} overlaps {}", object.Path(), other->Path()));
        // Added after its own comparison, so a control is never held against itself and each pair
        // is reported once.
        reachable.push_back(&object);
    }
    return faults;
}

} // namespace vexmoor
