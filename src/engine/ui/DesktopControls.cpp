#include "engine/ui/DesktopControls.h"

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor::ui
{

DesktopControls::DesktopControls(Engine& engine, UiSystem& ui, PointerRouter& router)
    : _engine(engine), _input(engine.Get<Input>()), _ui(ui), _router(router)
{
}

void DesktopControls::Add(DesktopBinding& binding)
{
    _bindings.push_back(&binding);
    if (auto* key = dynamic_cast<KeyBinding*>(&binding))
        key->ShowHint(_showsHints);
}

template <class Binding> std::vector<Binding*> DesktopControls::Shown() const
{
    std::vector<Binding*> shown;
    for (DesktopBinding* each : _bindings)
        if (auto* binding = dynamic_cast<Binding*>(each); binding && GroupState::Of(binding->Object()).TakesPresses())
            shown.push_back(binding);
    return shown;
}

void DesktopControls::Update()
{
    if (std::exchange(_showsHints, _input.IsMouseInUse()) != _input.IsMouseInUse())
        for (DesktopBinding* binding : std::vector(_bindings))
            if (auto* key = dynamic_cast<KeyBinding*>(binding))
                key->ShowHint(_showsHints);

    const bool escapeFreesMouse = _input.IsMouseCaptured() && _input.WasKeyPressed("Escape");
    if (escapeFreesMouse || _input.WasFocusLost())
        _wantsCapture = false;
    else if (WasWorldClicked() && MayCapture())
        _wantsCapture = true;
    _input.SetMouseCaptured(_wantsCapture && MayCapture());

    std::erase_if(_heldKeys, [this](const auto& held) {
        const bool isOver = !_input.IsKeyDown(held.first) || _input.WasKeyPressed(held.first);
        if (isOver)
            _router.Release(held.second);
        return isOver;
    });

    const auto* gui = _engine.Find<ImmediateGui>();
    if (!_input.IsAnyKeyDown() && !_input.IsMouseCaptured())
        return;
    if (_ui.FocusedField() || (gui && gui->WantsKeys()))
        return;
    for (const std::string& key : _input.PressedKeys())
        if (key != "Escape" || !escapeFreesMouse)
            PressKey(key);
    for (const KeyStick* stick : Shown<KeyStick>())
        stick->FeedAxes();
    for (const MouseLook* look : Shown<MouseLook>())
        look->FeedAxes();
}

bool DesktopControls::MayCapture() const
{
    if (_input.IsKeyDown("Left Alt") || _input.IsKeyDown("Right Alt"))
        return false;
    // A window standing in the world, such as a shop board in the camp, is clicked only once the view has flown to it
    // and the aim zone has gone; until then the mouse may aim past it.
    const auto onScreen = [](const NeedsPointer* window) {
        const Canvas* canvas = Canvas::Of(window->Object());
        return !canvas || !canvas->IsInWorld();
    };
    return std::ranges::none_of(Shown<NeedsPointer>(), onScreen) &&
           std::ranges::count(Shown<MouseLook>(), false, &MouseLook::IsLocked) > 0;
}

bool DesktopControls::WasWorldClicked()
{
    const auto touches = _input.Touches();
    const auto mouse = std::ranges::find(touches, Input::MouseFinger, &Touch::FingerId);
    if (mouse == touches.end())
        return false;
    if (mouse->Phase == ETouchPhase::Began)
    {
        // The stick's and the aim's zones are large and see-through, and so count as the world.
        const GameObject* widget = _ui.WidgetAt(mouse->Position);
        const auto* gui = _engine.Find<ImmediateGui>();
        const bool isWorld = widget ? widget->GetComponent<KeyStick>() || widget->GetComponent<MouseLook>()
                                    : !(gui && gui->Covers(mouse->Position));
        _worldPress = isWorld ? std::optional(mouse->Position) : std::nullopt;
    }
    return mouse->Phase == ETouchPhase::Ended && _worldPress &&
           Distance(*_worldPress, mouse->Position) < PointerRouter::DragThreshold(_engine);
}

void DesktopControls::PressKey(const std::string& key)
{
    // One press works one control: the key that closes a window must not open it again, and a window that lies
    // beside the HUD's buttons, such as a backpack's, takes it before them.
    const KeyBinding* chosen = nullptr;
    int chosenOrder = 0;
    for (const KeyBinding* binding : Shown<KeyBinding>())
    {
        if (std::ranges::count(binding->Keys(), key) == 0)
            continue;
        const Vector2 middle = Rect::Of(binding->Object()).ScreenBox().Center();
        if (FindHandler<IPressHandler>(_ui.WidgetAt(middle)) != &binding->Object())
            continue;
        const Canvas* canvas = Canvas::Of(binding->Object());
        const int order = canvas ? canvas->Order() : 0;
        if (!chosen || order > chosenOrder)
            std::tie(chosen, chosenOrder) = std::pair(binding, order);
    }
    if (!chosen)
        return;
    _heldKeys[key] = --_lastPointerId;
    _router.Hold(_lastPointerId, chosen->Object(), Rect::Of(chosen->Object()).ScreenBox().Center());
}

} // namespace vexmoor::ui
