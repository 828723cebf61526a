#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Rect.h"

namespace vexmoor::ui
{

/// Lets a finger or the wheel move a child, the content, behind its own rectangle, and keeps the content covering
/// that rectangle however it is moved, sized or scaled. A Mask beside it hides what sticks out.
class ScrollView final : public Component, public IDragHandler
{
public:
    Rect& Content() const { return *_content; }

    /// Moves the content by canvas units, as far as it goes.
    void ScrollBy(Vector2 offset);
    /// Positive notches go towards the start.
    void TurnWheel(float notches);

    void ReadFields(FieldReader& fields) override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

private:
    void OnLateUpdate(float deltaTime) override;
    void PlaceBar(const Box& view, const Box& content);

    Handle<Rect> _content;
    Handle<Rect> _bar;
    bool _isHorizontal = false;
    bool _isVertical = true;
    bool _isDragged = false;
    Vector2 _draggedThisFrame{};
    Vector2 _velocity{};
};

} // namespace vexmoor::ui
