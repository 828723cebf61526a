#include "characters/input/TouchControll.h"

#include "characters/input/TouchCover.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(TouchControll);

namespace
{

// A touch screen reports nothing while a finger creeps, and then a few pixels at once.
constexpr float SlowMoveSeconds = 0.08f;
constexpr float LargestSlowMove = 11;
constexpr float SlowMoveDivisor = 5;
// Frames are not all alike, and the touches' clock sums them in doubles.
constexpr float LastFrameSlack = 1.5f;

float DampSlowMove(float pixels)
{
    const float size = std::abs(pixels);
    if (size == 0 || size > LargestSlowMove)
        return pixels;
    return std::copysign(std::max(size / SlowMoveDivisor, 1.0f), pixels);
}

} // namespace

void TouchControll::ReadFields(FieldReader& fields)
{
    fields.Read("horizontal", _horizontalAxis).Read("vertical", _verticalAxis).Read("invertY", _invertY);
    fields.Read("takeBackpackWindow", _takeBackpackWindow);
}

void TouchControll::OnCreated()
{
    if (!_takeBackpackWindow)
        Log::Error("Warning. Add takeBackpackWindow link in scene");
}

void TouchControll::OnEnabled()
{
    GetEngine().Get<Input>().RegisterAxis(_horizontalAxis);
    GetEngine().Get<Input>().RegisterAxis(_verticalAxis);
}

void TouchControll::OnDisabled()
{
    GetEngine().Get<Input>().UnregisterAxis(_horizontalAxis);
    GetEngine().Get<Input>().UnregisterAxis(_verticalAxis);
    _fingerId.reset();
}

void TouchControll::OnUpdate(float deltaTime)
{
    if (!_takeBackpackWindow)
        return;
    for (const Touch& touch : GetEngine().Get<Input>().Touches())
    {
        if (!_fingerId && touch.Phase == ETouchPhase::Began && MayAimFrom(touch.Position))
        {
            _fingerId = touch.FingerId;
            _origin = touch.Position;
        }
        else if (touch.FingerId == _fingerId)
            Follow(touch, deltaTime);
    }
}

bool TouchControll::MayAimFrom(Vector2 position) const
{
    if (_takeBackpackWindow->Object().IsActiveInHierarchy() && _takeBackpackWindow->ScreenBox().Contains(position))
        return false;
    // The upper anchors give the zone's size, not its far corner.
    const ui::Rect& rect = ui::Rect::Of(Object());
    const Vector2 screen = GetEngine().ScreenSize();
    const ui::Box zone{rect.AnchorMin() * screen, rect.AnchorMax() * screen};
    return zone.Contains(position) && !IsCoveredByWindow(*this, position);
}

void TouchControll::Follow(const Touch& touch, float deltaTime)
{
    if (touch.IsOver())
    {
        _fingerId.reset();
        return SetAxes({});
    }
    Vector2 delta = touch.Position - std::exchange(_origin, touch.Position);
    // A finger that moved in the last frame has not rested, however long that frame was: at a low frame rate a steady
    // drag would otherwise be damped throughout and aim slower than at a high one.
    const bool movedLastFrame = touch.TimeSinceChange <= deltaTime * LastFrameSlack;
    if (touch.TimeSinceChange > SlowMoveSeconds && !movedLastFrame)
        delta = {DampSlowMove(delta.x), DampSlowMove(delta.y)};
    SetAxes({delta.x, _invertY ? -delta.y : delta.y});
}

void TouchControll::SetAxes(Vector2 value)
{
    auto& input = GetEngine().Get<Input>();
    input.SetAxis(_horizontalAxis, value.x);
    input.SetAxis(_verticalAxis, value.y);
}

} // namespace vexmoor
