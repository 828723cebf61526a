#include "hud/nameplates/DecalView.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace vexmoor
{

VX_COMPONENT(DecalView);

namespace
{

/// The field of view at which a distance is taken as it is.
constexpr float ReferenceFieldOfView = 60;
/// A far plate shrinks to no less than this share of its size: the range draws them to 600 m, where the shrinking
/// alone would turn the size over into a negative one.
constexpr float SmallestShare = 0.5f;

} // namespace

void DecalView::ReadFields(FieldReader& fields)
{
    fields.Read("yOffset", _yOffset)
        .Read("increaseByDistance", _increaseByDistance)
        .Read("decreaseSizeByDistance", _decreaseSizeByDistance)
        .Require("nicknameObject", _nicknameObject)
        .Require("hpObject", _hpObject)
        .Require("nicknameText", _nicknameText)
        .Require("hpText", _hpText);
}

void DecalView::OnEnabled()
{
    if (!_startSizeDelta)
        _startSizeDelta = ui::Rect::Of(Object()).SizeDelta();
}

void DecalView::SetNickname(const std::string& nickname)
{
    _nicknameText->SetText(nickname);
}

void DecalView::SetVisibleNickname(bool isVisible)
{
    _nicknameObject->SetActive(isVisible);
}

void DecalView::SetVisibleHp(bool isVisible)
{
    _hpObject->SetActive(isVisible);
}

void DecalView::UpdateHp(int hp, int maxHp, float deltaTime)
{
    if (RoundToInt(_currentDecalHp) == hp)
        return;
    _currentDecalHp += (static_cast<float>(hp) - _currentDecalHp) * std::min(1.0f, deltaTime * LerpSmoothing);
    _hpText->SetText(fmt::format("{}/{}", RoundToInt(_currentDecalHp), maxHp));
}

void DecalView::UpdatePosition(Vector3 point, float distance)
{
    const Camera* camera = Camera::Main(GetEngine());
    if (!camera)
        return;
    // The distance as the lens shows it: a scope brings a far plate near.
    const float seen = camera->FieldOfView() * distance / ReferenceFieldOfView;
    const Vector3 lifted = point + Vector3(0, _yOffset + seen * _increaseByDistance, 0);
    const GameObject& lens = camera->Object();
    const bool isInFront = Dot(lifted - lens.Position(), lens.Forward()) > 0;
    const bool isShown = isInFront && seen <= _maxDistanceForDraw;
    // Most plates of a crowded battle are behind the camera or too far: those are not worth placing.
    if (isShown)
    {
        ui::Rect& rect = ui::Rect::Of(Object());
        rect.SetScreenPosition(Vector2(camera->WorldToScreenPoint(lifted)));
        if (_startSizeDelta)
            rect.SetSizeDelta(std::max(SmallestShare, 1 - seen * _decreaseSizeByDistance) * *_startSizeDelta);
    }
    Object().SetActive(isShown);
}

} // namespace vexmoor
