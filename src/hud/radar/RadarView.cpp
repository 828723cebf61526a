/*
 * Places the radar's points, map picture and death area from the fractions its controller sends.
 * The map moves under a fixed window: SetMapSize stores how much of the picture is visible, and
 * SetRadarPosition slides that part so the player stays in the middle. Point and circle offsets
 * are scaled by half the window, since an offset of 1 means its edge.
 */
#include "hud/radar/RadarView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "hud/radar/MapPointView.h"
#include "hud/radar/RadarController.h"

namespace vexmoor
{

using Unit = ERadarLogicUnit;

VX_COMPONENT(RadarView);

void RadarView::ReadFields(FieldReader& fields)
{
    fields.Require("imageDeathArea", _imageDeathArea)
        .Require("imageMap", _imageMap)
        .Require("buttonMap", _buttonMap)
        .Require("rectWindow", _rectWindow)
        .Require("radarView", _radarView);
}

void RadarView::BinderInitialize()
{
    // A pooled point may come from the full-screen map, which anchors and scales its points otherwise.
    _binder.AddListenerObject(Unit::Add, [this](MapPointView& point) {
        // Attached before it is scaled.
        point.RectTransform().AttachTo(_rectWindow->Object());
        point.SetScale(1);
    });
    _binder.AddListenerVector2(Unit::SetMapSize, this, &RadarView::SetMapSize);
    _binder.AddListenerVector3(Unit::SetRadarPosition, this, &RadarView::SetRadarPosition);
    _binder.AddListenerObject(Unit::SetPointsData, this, &RadarView::SetPointsData);
    _binder.AddListenerVector3(Unit::SetDeathArea, this, &RadarView::SetDeathArea);
    _binder.AddListenerObject(Unit::SetDeathAreaEnable, [this](bool enabled) { _imageDeathArea->SetEnabled(enabled); });
    _buttonMap->OnClick += _binder.Invoker(Unit::OnClickRadar);
}

Vector2 RadarView::WindowSize() const
{
    return _rectWindow->Size();
}

void RadarView::SetMapSize(Vector2 size)
{
    _mapShare = size;
    // Only the size of the visible part changes; its corner stays until the next SetRadarPosition.
    _imageMap->SetUvRect({_imageMap->UvRect().Min, size});
}

void RadarView::SetRadarPosition(Vector3 positionAndHeading)
{
    const Vector2 at{positionAndHeading.x, positionAndHeading.y};
    // The rectangle starts at its lower corner, so half the share is taken off to centre it. A
    // player at 0.75 with a share of 0.25 sees the map from 0.625 to 0.875.
    _imageMap->SetUvRect({at - _mapShare / 2.0f, _mapShare});
    _radarView->SetRotate(positionAndHeading.z);
}

void RadarView::SetPointsData(const RadarPointsData& points)
{
    const Vector2 halfSize = WindowSize() * 0.5f;
    for (const auto& [point, offset] : points.ShowedPoints)
    {
        // In a window 200 wide, an offset of 0.4 puts the point 40 from the middle.
        point->RectTransform().SetLocalPosition(halfSize * offset);
        point->SetActive(true);
        // Does nothing for a point already shown, so a spawn fade or shot blink carries on
        // undisturbed.
        point->SetShow(true);
    }
    for (MapPointView* point : points.HiddenPoints)
    {
        // The picture is switched off as well as marked hidden, so shots fired out of range start
        // no blink: PlayShotAnimation returns for an inactive point.
        point->SetActive(false);
        point->SetShow(false);
    }
}

void RadarView::SetDeathArea(Vector3 area)
{
    const Vector2 size = WindowSize();
    ui::Rect& circle = ui::Rect::Of(_imageDeathArea->Object());
    circle.SetAnchoredPosition({area.x * size.x * 0.5f, area.y * size.y * 0.5f});
    _imageDeathArea->SetEnabled(true);
    // The window is two radii wide, hence the half. With z = 2 the circle is exactly as wide as
    // the window; the width is used for both sides, keeping it round.
    circle.SetSizeDelta(Vector2(size.x * area.z * 0.5f));
}

} // namespace vexmoor
