#pragma once

#include "engine/scene/Engine.h"
#include "engine/ui/Fonts.h"

namespace vexmoor::ui
{

class Canvas;
class DesktopControls;
class InputField;
class Painter;
class PointerRouter;

/// Knows the canvases, hands them the frame's touches and keys and, when there is a window, has them painted.
class UiSystem final : public Tracked
{
public:
    explicit UiSystem(Engine& engine);
    ~UiSystem() override;

    /// The topmost object that takes a press at a screen point; null over the bare world.
    GameObject* WidgetAt(Vector2 position) const;
    /// The object whose controls the mouse would press.
    const GameObject* Hovered() const { return _hovered.Get(); }

    InputField* FocusedField() const { return _focusedField.Get(); }
    /// Only notes it: use InputField's Focus and EndEdit.
    void SetFocusedField(InputField* field);

    /// The enabled ones in draw order, those in the world first.
    std::vector<Canvas*> Canvases() const;
    void Add(Canvas& canvas) { _canvases.push_back(&canvas); }
    void Remove(Canvas& canvas) { std::erase(_canvases, &canvas); }

    Fonts& GetFonts() { return _fonts; }
    DesktopControls& Desktop() const { return *_desktop; }

private:
    void HandleInput();
    void FollowMouse();

    Engine& _engine;
    Fonts _fonts;
    std::vector<Canvas*> _canvases;
    std::unique_ptr<PointerRouter> _router;
    std::unique_ptr<DesktopControls> _desktop;
    std::unique_ptr<Painter> _painter;
    Handle<InputField> _focusedField;
    Handle<GameObject> _hovered;
};

} // namespace vexmoor::ui
