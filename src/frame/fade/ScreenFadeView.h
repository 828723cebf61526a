#pragma once

#include "frame/binder/View.h"
#include "frame/fade/IScreenFadeController.h"

namespace vexmoor
{

/// Sets the opacity of the canvas group on its object.
class ScreenFadeView final : public View<EScreenFadeLogicUnit>
{
    void BinderInitialize() override;
};

} // namespace vexmoor
