/*
 * View side of the advertising window, holding the three buttons that ReadFields fills before
 * their clicks can be connected in BinderInitialize.
 */
#pragma once

#include "economy/crosspromo/ICrossPromoWindow.h"
#include "frame/binder/View.h"

namespace vexmoor
{

namespace ui
{
class Button;
} // namespace ui

class CrossPromoWindowView final : public View<ECrossPromoWindowLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    Handle<ui::Button> _closeButton;
    Handle<ui::Button> _rewardButton;
    Handle<ui::Button> _banner;
};

} // namespace vexmoor
