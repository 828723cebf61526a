/*
 * Runs the countdown of one ad card. Begin picks its length and connects the close button, each
 * update outside a pause takes time off and redraws, and Close removes the card and reports
 * whether the countdown had run out.
 */
#include "engine/outside/AdCardView.h"

#include "engine/localization/Localization.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(AdCardView);

void AdCardView::ReadFields(FieldReader& fields)
{
    fields.Require("close", _close).Require("progress", _progress).Require("status", _status);
}

void AdCardView::Begin(EAdFormat format)
{
    _isRewarded = format == EAdFormat::Rewarded;
    _secondsLeft = _duration = _isRewarded ? RewardedSeconds : InterstitialSeconds;
    _close->OnClick += {this, &AdCardView::Close};
    Redraw();
}

void AdCardView::OnUpdate(float deltaTime)
{
    // Nobody watches a minimised window.
    if (GetEngine().IsPaused())
        return;
    _secondsLeft -= deltaTime;
    Redraw();
}

void AdCardView::Redraw()
{
    const bool isWatched = _secondsLeft <= 0;
    _close->Object().SetActive(_isRewarded || isWatched);
    _progress->SetFillAmount(1 - _secondsLeft / _duration);
    // Rounding up keeps a 0 from showing early: with 0.75 of an interstitial's 3 seconds left, the
    // text says 1 and the bar stands at 0.75.
    if (isWatched)
        _status->SetText(Translate(*this, _isRewarded ? "AD_CARD_REWARD_EARNED" : "AD_CARD_WATCHED"));
    else
        _status->SetText(Translate(*this, _isRewarded ? "AD_CARD_REWARD_IN" : "AD_CARD_CLOSE_IN",
                                   static_cast<int>(std::ceil(_secondsLeft))));
}

void AdCardView::Close()
{
    // With its handlers gone, a second click can't report the closing again.
    _close->OnClick.Clear();
    Object().Destroy();
    OnClosed(_secondsLeft <= 0);
}

} // namespace vexmoor
