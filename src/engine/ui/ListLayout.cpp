/*
 * Breaks the children into lines and stacks the lines across the list's direction. BreakIntoLines
 * does the measuring for both ContentSize, which adds the lines up, and Arrange, which turns them
 * into boxes. Vectors are indexed by _along and 1 - _along, so the same code serves rows and
 * columns.
 */
#include "engine/ui/ListLayout.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Rect.h"

namespace vexmoor::ui
{

VX_COMPONENT(ListLayout);

// Length includes the gaps but counts stretching items as 0, Breadth is that of the broadest item,
// and Growing counts the items that stretch along the line.
struct ListLayout::Line
{
    struct Item
    {
        const GameObject* Child;
        Vector2 Size;
        glm::bvec2 Stretches;
    };

    std::vector<Item> Items;
    float Length = 0;
    float Breadth = 0;
    int Growing = 0;
};

void ListLayout::ReadFields(FieldReader& fields)
{
    bool isRow = false;
    fields.Read("row", isRow);
    // The direction picks the default alignment, so this has to come before "align" is read over
    // it.
    _along = isRow ? 0 : 1;
    _alignment.Fraction = isRow ? Vector2(0, 0.5f) : Vector2(0.5f, 1);
    fields.Read("spacing", _spacing).Read("padding", _padding).Read("align", _alignment).Read("wrap", _wraps);
}

std::vector<ListLayout::Line> ListLayout::BreakIntoLines(Vector2 room) const
{
    // A list that is being fitted to its content has endless room, and nothing stretches over that.
    const Vector2 finiteRoom = glm::mix(room, Vector2(0), glm::isinf(room));
    // Starts with one empty line, so back() and the search for the longest line work without
    // children too.
    std::vector<Line> lines(1);
    for (const GameObject* child : Object().Children())
    {
        const Rect* rect = child->GetComponent<Rect>();
        if (!child->IsActiveSelf() || child->IsDestroyed() || (rect && rect->IgnoresLayout()))
            continue;
        Line::Item item{child, finiteRoom, glm::bvec2(true)};
        if (rect)
            item = {child, rect->SizeIn(finiteRoom), glm::notEqual(rect->AnchorMin(), rect->AnchorMax())};
        if (item.Stretches[_along])
            item.Size[_along] = 0;

        // With room for 100, a spacing of 10 and items of 40, two make 90 and a third would make
        // 140, so it wraps. An item too long for any line does not leave an empty one before it.
        if (_wraps && !lines.back().Items.empty() && lines.back().Length + _spacing + item.Size[_along] > room[_along])
            lines.emplace_back();
        Line& line = lines.back();
        line.Length += item.Size[_along] + (line.Items.empty() ? 0 : _spacing);
        line.Breadth = std::max(line.Breadth, item.Size[1 - _along]);
        line.Growing += item.Stretches[_along] ? 1 : 0;
        line.Items.push_back(item);
    }
    return lines;
}

float ListLayout::Breadth(const std::vector<Line>& lines) const
{
    // Cancels the gap after the last line: breadths of 20 and 30 with a spacing of 5 give 55.
    float breadth = -_spacing;
    for (const Line& line : lines)
        breadth += line.Breadth + _spacing;
    return breadth;
}

Vector2 ListLayout::ContentSize(Vector2 size) const
{
    const std::vector<Line> lines = BreakIntoLines(size - _padding.Total());
    Vector2 content;
    content[_along] = std::ranges::max_element(lines, {}, &Line::Length)->Length;
    content[1 - _along] = Breadth(lines);
    return content + _padding.Total();
}

std::vector<ListLayout::Slot> ListLayout::Arrange(const Box& bounds) const
{
    const Box room = _padding.Inside(bounds);
    const std::vector<Line> lines = BreakIntoLines(room.Size);
    const int across = 1 - _along;
    // Worked out from the top left, the way it is read.
    const Vector2 alignment{_alignment.Fraction.x, 1 - _alignment.Fraction.y};

    std::vector<Slot> slots;
    Vector2 pen;
    pen[across] = (room.Size[across] - Breadth(lines)) * alignment[across];
    for (const Line& line : lines)
    {
        const float spare = room.Size[_along] - line.Length;
        // Growing items use up the spare length themselves, so there is none left to align by.
        pen[_along] = line.Growing > 0 ? 0 : spare * alignment[_along];
        for (Line::Item item : line.Items)
        {
            // With 60 to spare, two growing items get 30 each; in an overfull line they get 0.
            if (item.Stretches[_along])
                item.Size[_along] = std::max(spare, 0.0f) / static_cast<float>(line.Growing);
            Vector2 corner = pen;
            corner[across] += (line.Breadth - item.Size[across]) * alignment[across];
            // The pen runs down from the top while boxes count up from the bottom: with the top at
            // 100, a pen at 10 and a height of 20, the box starts at 70.
            slots.push_back({item.Child, {{room.Min.x + corner.x, room.Max().y - corner.y - item.Size.y}, item.Size}});
            pen[_along] += item.Size[_along] + _spacing;
        }
        pen[across] += line.Breadth + _spacing;
    }
    return slots;
}

} // namespace vexmoor::ui
