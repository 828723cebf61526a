/*
 * Enlists each binding with the UiSystem's DesktopControls while it is enabled, and turns held
 * keys or mouse motion into input axes. DesktopControls keeps bare pointers and calls back:
 * ShowHint on adding and whenever mouse use starts or stops, FeedAxes during its update, once the
 * mouse capture is settled.
 */
#include "engine/ui/DesktopBindings.h"

#include "engine/input/Input.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/DesktopControls.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor::ui
{

VX_COMPONENT(KeyBinding);
VX_COMPONENT(KeyStick);
VX_COMPONENT(MouseLook);
VX_COMPONENT(NeedsPointer);

void DesktopBinding::OnEnabled()
{
    GetEngine().Get<UiSystem>().Desktop().Add(*this);
}

void DesktopBinding::OnDisabled()
{
    // Must mirror OnEnabled, since the list holds a bare pointer that would outlive the component.
    GetEngine().Get<UiSystem>().Desktop().Remove(*this);
}

void KeyBinding::ReadFields(FieldReader& fields)
{
    fields.Require("keys", _keys).Read("hint", _hint);
}

void KeyBinding::ShowHint(bool shown)
{
    // A key that is not listed shows under its own name: "MouseLeft" reads "LMB", "W" stays "W".
    static const StringMap<std::string> ShortNames{
        {"MouseLeft", "LMB"}, {"MouseRight", "RMB"}, {"MouseMiddle", "MMB"}, {"Escape", "Esc"}, {"Return", "Enter"}};
    if (!_hint)
        return;
    _hint->SetActive(shown && !_keys.empty());
    if (auto* text = _hint->GetComponentInChildren<Text>(EInactive::Include); text && !_keys.empty())
        text->SetText(ShortNames.contains(_keys[0]) ? ShortNames.at(_keys[0]) : _keys[0]);
}

void KeyStick::ReadFields(FieldReader& fields)
{
    fields.Read("horizontal", _horizontal).Read("vertical", _vertical);
    fields.Read("up", _up).Read("left", _left).Read("down", _down).Read("right", _right);
}

void KeyStick::FeedAxes() const
{
    auto& input = GetEngine().Get<Input>();
    const auto push = [&](const std::vector<std::string>& keys) {
        return std::ranges::any_of(keys, [&](const std::string& key) { return input.IsKeyDown(key); }) ? 1.0f : 0.0f;
    };
    // Opposite keys cancel out. W with D gives (1, 1), which becomes about (0.71, 0.71), so a
    // diagonal pushes no harder than one key.
    const Vector2 direction = Normalized(Vector2(push(_right) - push(_left), push(_up) - push(_down)));
    input.OverrideAxis(_horizontal, direction.x);
    input.OverrideAxis(_vertical, direction.y);
}

void MouseLook::ReadFields(FieldReader& fields)
{
    fields.Read("horizontal", _horizontal).Read("vertical", _vertical).Read("scale", _scale);
}

void MouseLook::FeedAxes() const
{
    auto& input = GetEngine().Get<Input>();
    input.OverrideAxis(_horizontal, input.MouseMotion().x * _scale);
    input.OverrideAxis(_vertical, input.MouseMotion().y * _scale);
}

} // namespace vexmoor::ui
