#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Layout.h"

namespace vexmoor::ui
{

/// Sets the active children one after another, downwards or rightwards. Each keeps its own size, except that one whose
/// anchors stretch across the list takes its whole breadth, and those that stretch along it share the length left over.
class ListLayout final : public Component
{
public:
    struct Slot
    {
        const GameObject* Child;
        Box Bounds;
    };

    /// In the order of the children.
    std::vector<Slot> Arrange(const Box& bounds) const;
    /// What the children and the padding take up, given that size to be arranged in.
    Vector2 ContentSize(Vector2 size) const;

    void ReadFields(FieldReader& fields) override;

private:
    struct Line;

    std::vector<Line> BreakIntoLines(Vector2 room) const;
    float Breadth(const std::vector<Line>& lines) const;

    /// 0 for a row, 1 for a column.
    int _along = 1;
    float _spacing = 0;
    Insets _padding;
    Alignment _alignment;
    bool _wraps = false;
};

} // namespace vexmoor::ui
