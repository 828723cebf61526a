/*
 * Links the advertising window's scene objects to its logic units: show and hide events fade the
 * object, and clicks go back as presses.
 */
#include "economy/crosspromo/CrossPromoWindowView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "frame/binder/ShowOn.h"

namespace vexmoor
{

VX_COMPONENT(CrossPromoWindowView);

using Unit = ECrossPromoWindowLogicUnit;

void CrossPromoWindowView::ReadFields(FieldReader& fields)
{
    fields.Require("close", _closeButton).Require("reward", _rewardButton).Require("banner", _banner);
}

void CrossPromoWindowView::BinderInitialize()
{
    FadeOn(_binder, Object(), Unit::Show, Unit::Hide);
    _closeButton->OnClick += _binder.Invoker(Unit::CloseButtonPress);
    _rewardButton->OnClick += _binder.Invoker(Unit::RewardButtonPress);
    // The banner raises the same unit as the reward button, so a click on either takes the reward.
    _banner->OnClick += _binder.Invoker(Unit::RewardButtonPress);
}

} // namespace vexmoor
