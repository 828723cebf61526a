/*
 * Gives each language its button: a click sends that language to the controller, and the answer
 * blocks the button of the language in use and frees the others.
 */
#include "hub/settings/SettingsLanguageView.h"

namespace vexmoor
{

VX_COMPONENT(SettingsLanguageView);

using Unit = ESettingsLanguageLogicUnit;

void SettingsLanguageView::ReadFields(FieldReader& fields)
{
    SettingsPageView::ReadFields(fields);
    fields.Require("languages", _buttons);
}

void SettingsLanguageView::BinderInitialize()
{
    SwitchOn(Unit::Open, Unit::Close);
    _binder.AddListenerObject(Unit::SelectLanguage, [this](ELanguage chosen) {
        for (const auto& [language, button] : _buttons)
            button->SetInteractable(language != chosen);
    });
    WireButtons(Unit::OpenButtonPressed, Unit::BackButtonPressed, Unit::CloseButtonPressed);
    // The key is copied into each handler, so every button keeps sending its own language after
    // the loop.
    for (const auto& [language, button] : _buttons)
        button->OnClick +=
            {this, [this, pressed = language] { _binder.InvokeEvent(Unit::LanguageButtonPressed, pressed); }};
}

} // namespace vexmoor
