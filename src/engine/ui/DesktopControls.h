#pragma once

#include "engine/core/Strings.h"
#include "engine/ui/DesktopBindings.h"

#include <optional>

namespace vexmoor
{
class Input;
}

namespace vexmoor::ui
{

class PointerRouter;
class UiSystem;

/// Carries out the desktop bindings, and decides each frame whether the mouse is captured.
///
/// A click on the world asks for the capture and Esc withdraws that. Alt, an input lock, a window that needs a click
/// and a hidden aim zone only suspend it, so the mouse goes back to aiming by itself when they end. A key presses one
/// shown and uncovered control that it is bound to, the one on the highest canvas.
class DesktopControls
{
public:
    DesktopControls(Engine& engine, UiSystem& ui, PointerRouter& router);

    void Add(DesktopBinding& binding);
    void Remove(DesktopBinding& binding) { std::erase(_bindings, &binding); }

    /// After the frame's touches have been routed.
    void Update();

private:
    template <class Binding> std::vector<Binding*> Shown() const;
    bool MayCapture() const;
    bool WasWorldClicked();
    void PressKey(const std::string& key);

    Engine& _engine;
    Input& _input;
    UiSystem& _ui;
    PointerRouter& _router;
    std::vector<DesktopBinding*> _bindings;
    /// The pointer id under which each key holds its control.
    StringMap<int> _heldKeys;
    int _lastPointerId = 0;
    std::optional<Vector2> _worldPress;
    bool _wantsCapture = false;
    bool _showsHints = false;
};

} // namespace vexmoor::ui
