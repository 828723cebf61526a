/*
 * Keeps one Grip for each finger or held key, in a map by id, from the press until the release.
 * Route opens it on a Began touch, feeds Move while the position changes and closes it through
 * End; Hold and Release do the same for keys, without a drag. The receiving components are
 * collected at the press, so later events go to them and not to whatever lies under the finger by
 * then.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UiSystem.h"

namespace vexmoor::ui
{
namespace
{

// A graphic decides by BlocksPresses alone, even if it is a handler too. Other components stop a
// press by being a press or drag handler.
bool StopsPresses(GameObject& object)
{
    bool stops = false;
    object.Notify([&](Component& component) {
        const auto* graphic = dynamic_cast<Graphic*>(&component);
        stops |= graphic ? graphic->BlocksPresses()
                         : dynamic_cast<IPressHandler*>(&component) || dynamic_cast<IDragHandler*>(&component);
    });
    return stops;
}

} // namespace

GameObject* FindWidget(GameObject& object, const Placement& place, Vector2 pixel)
{
    if (const auto* group = object.GetComponent<CanvasGroup>();
        group && (group->Alpha() <= 0 || !group->BlocksPresses()))
        return nullptr;
    const bool isInside = place.Contains(pixel);
    if (const auto* mask = object.GetComponent<Mask>(); mask && mask->IsEnabled() && !isInside)
        return nullptr;
    // Later children are tried first, and all of them before the object itself. A child may stick
    // out of its parent, so a miss on the parent ends the search only under an enabled mask.
    const std::vector<PlacedObject> children = PlaceChildren(object, place);
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (GameObject* widget = FindWidget(*child->Object, child->Place, pixel))
            return widget;
    return isInside && StopsPresses(object) ? &object : nullptr;
}

template <class Handler> void PointerRouter::Receivers<Handler>::Collect(GameObject* object)
{
    Object = object;
    if (object)
        object->Notify([this](Component& component) {
            if (dynamic_cast<Handler*>(&component))
                Components.emplace_back(component);
        });
}

template <class Handler>
void PointerRouter::Receivers<Handler>::Send(void (Handler::*event)(const Pointer&), const Pointer& pointer) const
{
    // Each handle is tested just before its call, since an earlier receiver may have destroyed a
    // later one.
    for (const Handle<Component>& component : Components)
        if (component)
            Guarded([&] { (dynamic_cast<Handler&>(*component).*event)(pointer); });
}

float PointerRouter::DragThreshold(const Engine& engine)
{
    constexpr float Units = 10;
    return Units * engine.ScreenSize().y / Canvas::DesignSize.y;
}

void PointerRouter::Route(const Touch& touch)
{
    if (touch.Phase == ETouchPhase::Began)
        return Begin(touch);
    const auto grip = _grips.find(touch.FingerId);
    if (grip == _grips.end())
        return;
    // A lift at a new position counts as a move first, so End judges the click by the final
    // position.
    if (touch.Position != grip->second.State.Position)
        Move(grip->second, touch.Position);
    if (touch.IsOver())
        End(touch.FingerId, touch.Phase == ETouchPhase::Ended);
}

void PointerRouter::Begin(const Touch& touch)
{
    GameObject* widget = _ui.WidgetAt(touch.Position);
    GameObject* pressed = FindHandler<IPressHandler>(widget);
    if (InputField* field = _ui.FocusedField(); field && &field->Object() != pressed)
        Guarded([&] { field->EndEdit(); });

    Grip& grip = _grips[touch.FingerId] = {{touch.Position, {}, touch.Position}};
    // Both sets are collected before the down is sent, so what a handler changes cannot alter who
    // gets the drag.
    grip.Pressed.Collect(pressed);
    grip.Dragged.Collect(FindHandler<IDragHandler>(widget));
    grip.Pressed.Send(&IPressHandler::OnPointerDown, grip.State);
}

void PointerRouter::Move(Grip& grip, Vector2 position)
{
    // The state is updated even when nothing can be dragged, because End looks for the click's
    // widget at this position.
    grip.State.Delta = position - grip.State.Position;
    grip.State.Position = position;
    if (!grip.Dragged.Object)
        return;
    if (!grip.IsDragging)
    {
        if (grip.Pressed.Object != grip.Dragged.Object)
        {
            if (Distance(position, grip.State.PressPosition) < DragThreshold(grip.Dragged.Object->GetEngine()))
                return;
            // Pressed is emptied, so End sends neither a second up nor a click. A button inside a
            // scrolling list thus lets go once the list takes the finger.
            std::exchange(grip.Pressed, {}).Send(&IPressHandler::OnPointerUp, grip.State);
        }
        grip.IsDragging = true;
        // It begins where the finger came down: a quick pull has left a small slot by its first move.
        grip.Dragged.Send(&IDragHandler::OnBeginDrag, {grip.State.PressPosition, {}, grip.State.PressPosition});
    }
    // Delta covers the last event only: after a press at x = 0 and moves to 6 and 12 that start
    // the drag at 12, it is 6.
    grip.Dragged.Send(&IDragHandler::OnDrag, grip.State);
}

void PointerRouter::End(int id, bool mayClick)
{
    // The id must be in the map. The grip leaves it before any handler runs, so a nested Release
    // of the same id does nothing.
    const Grip grip = std::move(_grips.extract(id).mapped());
    grip.Pressed.Send(&IPressHandler::OnPointerUp, grip.State);
    if (mayClick && grip.Pressed.Object &&
        grip.Pressed.Object == FindHandler<IPressHandler>(_ui.WidgetAt(grip.State.Position)))
        grip.Pressed.Send(&IPressHandler::OnPointerClick, grip.State);
    if (grip.IsDragging)
        grip.Dragged.Send(&IDragHandler::OnEndDrag, grip.State);
}

void PointerRouter::ReleaseHidden()
{
    const auto isHidden = [this](const Handle<GameObject>& object) {
        return object && !GroupState::Of(*object).TakesPresses();
    };
    // The ids are gathered first, because End erases from the map that the loop walks.
    std::vector<int> released;
    for (const auto& [id, grip] : _grips)
        if (isHidden(grip.Pressed.Object) || isHidden(grip.Dragged.Object))
            released.push_back(id);
    for (const int id : released)
        End(id, false);
}

void PointerRouter::Hold(int id, GameObject& object, Vector2 position)
{
    Grip& grip = _grips[id] = {{position, {}, position}};
    grip.Pressed.Collect(&object);
    grip.Pressed.Send(&IPressHandler::OnPointerDown, grip.State);
    // The click comes with the press; Release passes mayClick as false, so no second one follows.
    grip.Pressed.Send(&IPressHandler::OnPointerClick, grip.State);
}

void PointerRouter::Release(int id)
{
    if (_grips.contains(id))
        End(id, false);
}

} // namespace vexmoor::ui
