/*
 * Draws a hit as a flash over the screen plus an arrow towards its source, both fading to nothing.
 * The binder delivers ShowHit events, and the images' current alpha is the sole state, deciding
 * whether a new flash may start and how long an arrow stays.
 */
#include "hud/damage/DamageIndicatorView.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(DamageIndicatorView);

namespace
{

constexpr float FadeTime = 2.5f;
/// For the first arrow after a quiet moment.
constexpr float FadeTimeLong = 3.5f;

void Flash(ui::Image& image, float alpha, float seconds)
{
    image.SetAlpha(alpha);
    image.CrossFadeAlpha(0, seconds);
}

} // namespace

void DamageIndicatorView::ReadFields(FieldReader& fields)
{
    fields.Require("imageHit", _imageHit).Require("imageDirection", _imageDirection);
}

void DamageIndicatorView::BinderInitialize()
{
    _binder.AddListenerObject(EDamageIndicatorLogicUnit::ShowHit, this, &DamageIndicatorView::ShowHit);
}

void DamageIndicatorView::OnEnabled()
{
    _imageHit->SetAlpha(0);
    for (const Handle<ui::Image>& arrow : _imageDirection)
        arrow->SetAlpha(0);
}

void DamageIndicatorView::ShowHit(const DamageIndicatorData& hit)
{
    // A weaker hit must not cut short the stronger flash that is still fading.
    if (hit.Intensity > _imageHit->Alpha())
        Flash(*_imageHit, hit.Intensity, FadeTime);
    // The empty check also keeps LightArrow from dividing by zero.
    if (hit.Direction && !_imageDirection.empty())
        LightArrow(*hit.Direction);
}

void DamageIndicatorView::LightArrow(int direction)
{
    const int count = static_cast<int>(_imageDirection.size());
    // Brings negative and oversized sectors into range: with eight arrows, -1 becomes 7 and 8
    // becomes 0.
    const auto index = static_cast<size_t>((direction % count + count) % count);
    // Has to be read before Flash, which lights an arrow itself.
    const bool isAnyLit = std::ranges::any_of(_imageDirection, [](const auto& arrow) { return arrow->Alpha() > 0; });
    Flash(*_imageDirection[index], 1, isAnyLit ? FadeTime : FadeTimeLong);
}

} // namespace vexmoor
