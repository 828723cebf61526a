#include "hud/nameplates/DecalView.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/CanvasGroup.h"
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
/// A far plate shrinks to no less than this share of its size, where its health still reads on a small screen: the
/// range draws them to 600 m, where the shrinking alone would turn the size over into a negative one.
constexpr float SmallestShare = 0.75f;
/// A covered plate fades out, or back in, within this share of a second.
constexpr float CoverFadeSeconds = 0.15f;

std::optional<ui::Box> Union(std::optional<ui::Box> box, const ui::Box& other)
{
    if (!box)
        return other;
    const Vector2 min = glm::min(box->Min, other.Min);
    return ui::Box{min, glm::max(box->Max(), other.Max()) - min};
}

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
    _seenDistance = seen;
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

std::optional<ui::Box> DecalView::InkedBox() const
{
    std::optional<ui::Box> box;
    if (_hpObject->IsActiveSelf())
        box = Union(box, ui::Rect::Of(*_hpObject).ScreenBox());
    if (_nicknameObject->IsActiveSelf() && !_nicknameText->GetText().empty())
    {
        // The nickname's line spans the whole plate, but a short name covers little of it.
        const ui::Box line = ui::Rect::Of(_nicknameText->Object()).ScreenBox();
        const float lineUnits = ui::Rect::Of(_nicknameText->Object()).Size().x;
        const float letters = _nicknameText->PreferredSize().x * _nicknameText->FittedFontSize() /
                              _nicknameText->FontSize() * (lineUnits > 0 ? line.Size.x / lineUnits : 0);
        const float width = std::min(letters, line.Size.x);
        box = Union(box, ui::Box{{line.Center().x - width / 2, line.Min.y}, {width, line.Size.y}});
    }
    return box;
}

void DecalView::FadeCovered(bool isCovered, float deltaTime)
{
    auto& group = Object().GetOrAddComponent<ui::CanvasGroup>();
    group.SetAlpha(MoveTowards(group.Alpha(), isCovered ? 0.0f : 1.0f, deltaTime / CoverFadeSeconds));
}

} // namespace vexmoor
