/*
 * Scrolls by changing the content's anchored position. Drags, the wheel and coasting all go
 * through ScrollBy, which limits the move and places the bar. OnDrag also sums up the finger's
 * movement, from which OnLateUpdate derives the speed that the content coasts with after the
 * release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Layout.h"

namespace vexmoor::ui
{

VX_COMPONENT(ScrollView);

namespace
{

constexpr float UnitsPerNotch = 70;
/// The share of its speed that coasting content keeps after a second.
constexpr float Coasting = 0.05f;
// In canvas units per second; slower content stops dead.
constexpr float SlowestCoast = 10;
constexpr float SpeedSmoothing = 15;

} // namespace

void ScrollView::ReadFields(FieldReader& fields)
{
    fields.Require("content", _content)
        .Read("bar", _bar)
        .Read("horizontal", _isHorizontal)
        .Read("vertical", _isVertical);
}

void ScrollView::TurnWheel(float notches)
{
    // A turn of the wheel ends any coasting.
    _velocity = {};
    ScrollBy(UnitsPerNotch * (_isVertical ? Vector2(0, -notches) : Vector2(notches, 0)));
}

void ScrollView::ScrollBy(Vector2 offset)
{
    const Box view = PlacementOf(*_content->Object().Parent()).Bounds;
    // Size() is before scale, while the view and the local position are in the parent's units.
    const Vector2 size = _content->Size() * Vector2(_content->Object().LocalScale());
    Box content{_content->LocalPosition() - size * _content->Pivot(), size};

    Vector2 position = _content->AnchoredPosition();
    for (const int axis : {0, 1})
    {
        if (!(axis == 0 ? _isHorizontal : _isVertical))
            continue;
        // Content smaller than the view rests where its pivot says.
        const float spare = view.Size[axis] - size[axis];
        const float wanted = content.Min[axis] + offset[axis] - view.Min[axis];
        // With a view of 100 and content of 300, spare is -200 and the content's start stays
        // between -200 and 0, so no gap opens at either end.
        const float allowed = spare >= 0 ? spare * _content->Pivot()[axis] : std::clamp(wanted, spare, 0.0f);
        position[axis] += view.Min[axis] + allowed - content.Min[axis];
        content.Min[axis] = view.Min[axis] + allowed;
    }
    _content->SetAnchoredPosition(position);
    if (_bar)
        PlaceBar(view, content);
}

// The bar's anchors become the visible share of the content: content from -100 to 200 behind a
// view from 0 to 100 gives 1/3 and 2/3. The other axis keeps its anchors.
void ScrollView::PlaceBar(const Box& view, const Box& content)
{
    const int axis = _isVertical ? 1 : 0;
    _bar->Object().SetActive(content.Size[axis] > view.Size[axis] + 1);
    const auto at = [&](Vector2 anchor, Vector2 edge) {
        anchor[axis] = InverseLerp(content.Min[axis], content.Max()[axis], edge[axis]);
        return anchor;
    };
    _bar->SetAnchorMin(at(_bar->AnchorMin(), view.Min));
    _bar->SetAnchorMax(at(_bar->AnchorMax(), view.Max()));
}

void ScrollView::OnBeginDrag(const Pointer&)
{
    _isDragged = true;
    _velocity = {};
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    const Rect& view = Rect::Of(*_content->Object().Parent());
    // Both ends are converted rather than the delta, so the content follows the finger on a scaled
    // or tilted canvas too.
    const auto from = view.ScreenToLocal(pointer.Position - pointer.Delta);
    const auto to = view.ScreenToLocal(pointer.Position);
    if (!from || !to)
        return;
    ScrollBy(*to - *from);
    // Several drags may arrive in one frame, hence a sum.
    _draggedThisFrame += *to - *from;
}

void ScrollView::OnEndDrag(const Pointer&)
{
    _isDragged = false;
}

void ScrollView::OnLateUpdate(float deltaTime)
{
    const Vector2 dragged = std::exchange(_draggedThisFrame, {});
    if (!GroupState::Of(Object()).IsShown())
        _velocity = {};
    else if (_isDragged)
        _velocity = Lerp(_velocity, dragged / deltaTime, SpeedSmoothing * deltaTime);
    else
    {
        _velocity *= Length(_velocity) > SlowestCoast ? std::pow(Coasting, deltaTime) : 0;
        // Runs even at zero speed, which brings the content back within its limits after it or the
        // view was resized.
        ScrollBy(_velocity * deltaTime);
    }
}

} // namespace vexmoor::ui
