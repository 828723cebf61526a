/*
 * Declares the map's view, which holds the scene objects of the window and keeps no map state of
 * its own: the current scale is read back from the picture.
 */
#pragma once

#include "frame/binder/View.h"
#include "hud/map/IFullScreenMap.h"

namespace vexmoor
{

class FullScreenMapZoomView;
class MapPointView;
struct DeathAreaInfo;
struct MapPointPosition;

namespace ui
{
class Button;
class CanvasGroup;
class Image;
class Rect;
} // namespace ui

class FullScreenMapView final : public View<EFullScreenMapLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    // Only x and y are used, as a map point.
    void SetFocusOnPoint(Vector3 point);
    // The new scale itself, not a factor on the present one.
    void SetMapScale(float scale);
    void SetDeathArea(const DeathAreaInfo& area);
    /// A map point on the picture, unscaled.
    Vector2 OnMap(Vector2 mapPoint) const;
    float MapScale() const;

    Handle<ui::Button> _buttonClose;
    Handle<ui::Button> _buttonLocation;
    Handle<ui::Image> _imageDeathArea;
    /// The whole map; the points are its children.
    Handle<ui::Rect> _imageMap;
    Handle<ui::Rect> _rectDirection;
    // The player's marker, placed in the scene instead of being added through AddPoint like the
    // others.
    Handle<MapPointView> _pointSelf;
    Handle<FullScreenMapZoomView> _mapZoomView;
    Handle<ui::CanvasGroup> _canvasGroup;
};

} // namespace vexmoor
