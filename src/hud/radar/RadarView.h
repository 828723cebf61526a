#pragma once

#include "frame/binder/View.h"
#include "hud/radar/IRadar.h"

namespace vexmoor
{

class MapPointView;
struct RadarPointsData;

namespace ui
{
class Button;
class Image;
class Rect;
} // namespace ui

class RadarView final : public View<ERadarLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void SetMapSize(Vector2 size);
    void SetRadarPosition(Vector3 positionAndHeading);
    void SetPointsData(const RadarPointsData& points);
    void SetDeathArea(Vector3 area);
    Vector2 WindowSize() const;

    Handle<ui::Image> _imageDeathArea;
    /// The whole map, of which the window shows a part.
    Handle<ui::Image> _imageMap;
    Handle<ui::Button> _buttonMap;
    Handle<ui::Rect> _rectWindow;
    /// The player's own marker, in the middle.
    Handle<MapPointView> _radarView;
    /// The part of the map picture that the window shows.
    Vector2 _mapShare{1, 1};
};

} // namespace vexmoor
