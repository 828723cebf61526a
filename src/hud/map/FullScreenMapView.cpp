/*
 * Draws the map that the controller describes. BinderInitialize() forwards buttons and zoom to the
 * controller and registers a listener for each drawing order that comes back. Positions arrive as
 * fractions of the picture, and OnMap() turns them into picture units. Moving and scaling the
 * picture carries along the points attached to it.
 */
#include "hud/map/FullScreenMapView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "hud/map/FullScreenMapController.h"
#include "hud/map/FullScreenMapZoomView.h"
#include "hud/radar/MapPointView.h"

namespace vexmoor
{

using Unit = EFullScreenMapLogicUnit;

VX_COMPONENT(FullScreenMapView);

void FullScreenMapView::ReadFields(FieldReader& fields)
{
    fields.Require("buttonClose", _buttonClose)
        .Require("buttonLocation", _buttonLocation)
        .Require("imageDeathArea", _imageDeathArea)
        .Require("imageMap", _imageMap)
        .Require("rectDirection", _rectDirection)
        .Require("pointSelf", _pointSelf)
        .Require("mapZoomView", _mapZoomView)
        .Require("canvasGroup", _canvasGroup);
}

void FullScreenMapView::BinderInitialize()
{
    _buttonClose->OnClick += _binder.Invoker(Unit::ButtonClosePressed);
    _buttonLocation->OnClick += _binder.Invoker(Unit::ButtonLocationPressed);
    _mapZoomView->OnZoomChanging += {this, [this](float zoom) { _binder.InvokeEvent(Unit::OnZoomChanging, zoom); }};
    _mapZoomView->OnZoomChanged += {this, [this](float zoom) { _binder.InvokeEvent(Unit::OnZoomChanged, zoom); }};
    // Kept apart from the zoom events, so that the controller can play a click for the buttons and
    // none for the slider.
    _mapZoomView->OnButtonPressed += _binder.Invoker(Unit::ButtonZoomPressed);

    _binder.AddListenerObject(Unit::Show, [this] { _canvasGroup->SetShown(true); });
    _binder.AddListenerObject(Unit::Close, [this] { _canvasGroup->SetShown(false); });
    _binder.AddListenerVector3(Unit::ZoomInitialize,
                               [this](Vector3 zoom) { _mapZoomView->Initialize(zoom.x, zoom.y, zoom.z); });
    _binder.AddListenerVector3(Unit::SetFocusOnPoint, this, &FullScreenMapView::SetFocusOnPoint);
    _binder.AddListenerObject(Unit::SetMapScale, this, &FullScreenMapView::SetMapScale);
    _binder.AddListenerObject(Unit::SetPointScale, [this](float scale) { _pointSelf->SetScale(scale); });
    _binder.AddListenerObject(Unit::AddPoint, [this](MapPointView& point) {
        ui::Rect& rect = point.RectTransform();
        // With both anchors at (0, 0), the anchored position is measured from the corner where a
        // map point is (0, 0), so the result of OnMap() fits unchanged.
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.AttachTo(_imageMap->Object());
    });
    _binder.AddListenerObject(Unit::SetPointPosition, [this](const MapPointPosition& at) {
        // Point is not tested because the controller skips characters without one.
        at.Point->RectTransform().SetAnchoredPosition(OnMap(at.Position));
    });
    _binder.AddListenerVector3(Unit::SetSelfPosition, [this](Vector3 self) {
        // x and y are the map point; z is the rotation.
        _pointSelf->SetRotate(self.z);
        _pointSelf->RectTransform().SetAnchoredPosition(OnMap(Vector2(self)));
    });
    _binder.AddListenerObject(Unit::SetDeathArea, this, &FullScreenMapView::SetDeathArea);
    // The circle and the direction line go on and off together.
    _binder.AddListenerObject(Unit::SetDeathAreaEnable, [this](bool enabled) {
        _imageDeathArea->SetEnabled(enabled);
        _rectDirection->Object().SetActive(enabled);
    });
}

Vector2 FullScreenMapView::OnMap(Vector2 mapPoint) const
{
    return mapPoint * _imageMap->Size();
}

float FullScreenMapView::MapScale() const
{
    // One axis is enough, since SetMapScale() gives the picture a single scale.
    return _imageMap->Object().LocalScale().x;
}

void FullScreenMapView::SetFocusOnPoint(Vector3 point)
{
    // Shifts the picture so that the point lands in the middle. At scale 2 and a width of 1000, a
    // point at x 0.75 moves it by 2 * (0.5 - 0.75) * 1000 = -500, while a point at 0.5 needs no
    // shift.
    _imageMap->SetAnchoredPosition(MapScale() * (Vector2(0.5f) - Vector2(point)) * _imageMap->Size());
}

void FullScreenMapView::SetMapScale(float scale)
{
    // The map point in the middle of the window stays there.
    _imageMap->SetAnchoredPosition(_imageMap->AnchoredPosition() * (scale / MapScale()));
    // Comes after the move, because MapScale() must still return the old scale there. Going from 1
    // to 2 turns an offset of 100 into 200; with the scale set first, the ratio would be 1 and the
    // offset would stay.
    _imageMap->SetScale(scale);
}

void FullScreenMapView::SetDeathArea(const DeathAreaInfo& area)
{
    ui::Rect& circle = ui::Rect::Of(_imageDeathArea->Object());
    circle.SetAnchoredPosition(OnMap(area.Position));
    // Width and height both come from the picture's width, which keeps the circle round.
    circle.SetSizeDelta(Vector2(area.Radius * _imageMap->Size().x));
    _rectDirection->SetAnchoredPosition(OnMap(area.DirectionPosition));
    // Only the length follows the distance; the line keeps its thickness.
    _rectDirection->SetSizeDelta({_imageMap->Size().x * area.DirectionLength, _rectDirection->SizeDelta().y});
    _rectDirection->SetRotation(area.DirectionAngle);
}

} // namespace vexmoor
