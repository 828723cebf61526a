/*
 * Declares the view of the language page, whose map ties each language to at most one button.
 */
#pragma once

#include "hub/settings/SettingsLanguageController.h"
#include "hub/settings/SettingsPageView.h"

namespace vexmoor
{

class SettingsLanguageView final : public SettingsPageView<ESettingsLanguageLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    std::map<ELanguage, Handle<ui::Button>> _buttons;
};

} // namespace vexmoor
