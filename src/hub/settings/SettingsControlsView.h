/*
 * Declares the view of the controls page, which adds two layout buttons to the three buttons of
 * its base.
 */
#pragma once

#include "contracts/hub/ISettingsWindows.h"
#include "hub/settings/SettingsPageView.h"

namespace vexmoor
{

class SettingsControlsView final : public SettingsPageView<ESettingsControlsLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    Handle<ui::Button> _defaultLayout;
    Handle<ui::Button> _alternateLayout;
};

} // namespace vexmoor
