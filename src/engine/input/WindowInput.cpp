/*
 * Translates SDL events into the input's own calls, and switches SDL's mouse mode when the input's
 * capture changes. Events come in through the window's `OnEvent` and are sorted by type; mouse and
 * finger events are first filtered by device and turned into screen pixels with y upwards. Capture
 * goes the other way, from the input to the window, once in each effects phase.
 */
#include "engine/input/WindowInput.h"

#include "engine/input/Input.h"
#include "engine/platform/Window.h"

#include <SDL2/SDL.h>

namespace vexmoor
{

WindowInput::WindowInput(Engine& engine, Input& input) : _engine(engine), _input(input), _window(engine.Get<Window>())
{
    _window.OnEvent += {this, &WindowInput::Translate};
    engine.On(EFramePhase::Effects) += {this, &WindowInput::FollowCapture};
}

void WindowInput::Translate(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        _input.PushKey(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        break;
    case SDL_TEXTINPUT:
        _input.PushText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        TranslateMouse(event);
        break;
    case SDL_MOUSEWHEEL:
        _input.PushWheel(event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(event);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            _input.PushFocusLost();
        break;
    default:
        break;
    }
}

void WindowInput::TranslateMouse(const SDL_Event& event)
{
    const bool isMotion = event.type == SDL_MOUSEMOTION;
    // SDL reports each touch as a mouse as well.
    if ((isMotion ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID)
        return;
    // SDL's y grows downwards, so the vertical motion changes sign.
    if (isMotion)
        return _input.PushMouseMove(_window.ToScreen({event.motion.x, event.motion.y}),
                                    {event.motion.xrel, -event.motion.yrel});

    constexpr std::array<std::string_view, 3> Buttons{"MouseLeft", "MouseMiddle", "MouseRight"};
    // A press needs a known mouse position, which a touch on the screen may have cleared, so the
    // position goes first.
    _input.PushMouseMove(_window.ToScreen({event.button.x, event.button.y}), {});
    // SDL counts buttons from 1 in the order left, middle, right. A fourth button gives index 3
    // and is ignored.
    if (const size_t index = event.button.button - size_t{SDL_BUTTON_LEFT}; index < Buttons.size())
        _input.PushMouseButton(Buttons[index], event.type == SDL_MOUSEBUTTONDOWN);
}

void WindowInput::TranslateFinger(const SDL_Event& event)
{
    // A laptop's touch pad reports fingers too, but they are not on the screen.
    if (const auto device = SDL_GetTouchDeviceType(event.tfinger.touchId);
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE)
        return;
    auto finger = std::ranges::find(_fingers, std::optional<int64_t>(event.tfinger.fingerId));
    // A new finger takes the first empty place, and the list grows only when there is none. If
    // fingers 7 and 9 hold places 0 and 1 and 7 lifts, the next finger gets 0 while 9 keeps 1.
    if (finger == _fingers.end())
        finger = std::ranges::find(_fingers, std::optional<int64_t>());
    if (finger == _fingers.end())
        finger = _fingers.emplace(finger);

    // The place is emptied, not erased, or the fingers after it would change their ids while down.
    const bool isUp = event.type == SDL_FINGERUP;
    *finger = isUp ? std::nullopt : std::optional<int64_t>(event.tfinger.fingerId);
    const ETouchPhase phase = event.type == SDL_FINGERDOWN ? ETouchPhase::Began
                              : isUp                       ? ETouchPhase::Ended
                                                           : ETouchPhase::Moved;
    // SDL gives finger positions as shares of the window from its top left: (0.25, 0.1) on an 800
    // by 600 screen becomes (200, 540).
    _input.PushTouch(static_cast<int>(finger - _fingers.begin()), phase,
                     Vector2(event.tfinger.x, 1 - event.tfinger.y) * _engine.ScreenSize());
}

void WindowInput::FollowCapture()
{
    // While the window is closed the stored state stays as it is, so a change of capture is
    // applied once the window is open.
    if (_window.IsOpen() && std::exchange(_hasCaptured, _input.IsMouseCaptured()) != _input.IsMouseCaptured())
        SDL_SetRelativeMouseMode(_hasCaptured ? SDL_TRUE : SDL_FALSE);
}

} // namespace vexmoor
