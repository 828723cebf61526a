/*
 * Draws one point of a map and plays its short blinks. The animation methods only record a
 * starting colour or scale and reset a timer; OnUpdate then blends from that start towards the
 * current resting value and clears the start when time is up. The shown flag picks the resting
 * colour, and _scale is the resting size, so both can change while a blink runs.
 */
#include "hud/radar/MapPointView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace vexmoor
{

VX_COMPONENT(MapPointView);

void MapPointView::ReadFields(FieldReader& fields)
{
    fields.Read("self", _self).Require("image", _image);
    fields.Read("colorShow", _colorShow).Read("colorHide", _colorHide).Read("colorShot", _colorShot);
}

bool MapPointView::IsActive() const
{
    return _image->IsEnabled() && Object().IsActiveInHierarchy();
}

void MapPointView::SetActive(bool isActive)
{
    _image->SetEnabled(isActive);
}

void MapPointView::SetShow(bool isShow)
{
    // The early return matters because the radar calls this every update: repeating the same state
    // must not overwrite the colour of a running blink.
    if (_isShow == isShow)
        return;
    _isShow = isShow;
    _image->SetColor(CurrentColor());
    Object().SetLocalScale(CurrentScale());
}

void MapPointView::SetScale(float scale)
{
    _scale = scale;
    Object().SetLocalScale(CurrentScale());
}

void MapPointView::SetRotate(float degrees)
{
    // The sign is flipped, so a heading of 90 turns the picture by -90 about z.
    Object().SetEulerAngles({0, 0, -degrees});
}

void MapPointView::PlayShotAnimation()
{
    if (!IsActive())
        return;
    _colorFrom = _colorShot;
    _colorTime = 0;
    // With a resting scale of 1 the point starts at 2, is at 1.5 after 0.25 seconds and is back at
    // 1 after 0.5.
    _scaleFrom = RiseShot * _scale;
    _scaleTime = 0;
}

void MapPointView::PlayDieAnimation()
{
    // The resting colour changes first, even for an inactive point, so that the blend below runs
    // from the shown colour to the hidden one.
    SetShow(false);
    if (IsActive())
    {
        _colorFrom = _colorShow;
        _colorTime = 0;
    }
}

void MapPointView::PlaySpawnAnimation()
{
    SetShow(true);
    if (IsActive())
    {
        _colorFrom = _colorHide;
        _colorTime = 0;
    }
}

ui::Rect& MapPointView::RectTransform() const
{
    return ui::Rect::Of(Object());
}

void MapPointView::OnStart()
{
    _isShow = true;
    if (!_self)
        _image->SetColor(_colorShow);
}

void MapPointView::OnEnabled()
{
    // A point that was hidden when switched off stays hidden until SetShow(true).
    if (_isShow && !_self)
    {
        _image->SetColor(_colorShow);
        Object().SetLocalScale(CurrentScale());
    }
}

void MapPointView::OnUpdate(float deltaTime)
{
    if (_colorFrom)
    {
        _colorTime += deltaTime;
        const bool isOver = _colorTime >= TimeAnimation;
        // The last step sets the exact resting colour, since a long frame could carry the ratio
        // past 1.
        _image->SetColor(isOver ? CurrentColor() : Lerp(*_colorFrom, CurrentColor(), _colorTime / TimeAnimation));
        if (isOver)
            _colorFrom.reset();
    }
    if (_scaleFrom)
    {
        _scaleTime += deltaTime;
        const bool isOver = _scaleTime >= TimeAnimation;
        const float scale = isOver ? _scale : Lerp(*_scaleFrom, _scale, _scaleTime / TimeAnimation);
        Object().SetLocalScale({scale, scale, _scale});
        if (isOver)
            _scaleFrom.reset();
    }
}

} // namespace vexmoor
