/*
 * Lets the player change the language on a settings page. The translator holds the choice, and
 * this controller passes it the presses, tells the view which language is current and reports the
 * change to analytics.
 */
#include "hub/settings/SettingsLanguageController.h"

#include "services/analytics/AnalyticsCollectors.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

using Unit = ESettingsLanguageLogicUnit;

void SettingsLanguageController::BinderInitialize()
{
    ReportOn(Unit::OpenButtonPressed, ESettingsWindowResult::OnOpen);
    ReportOn(Unit::BackButtonPressed, ESettingsWindowResult::OnBack);
    ReportOn(Unit::CloseButtonPressed, ESettingsWindowResult::OnClose);
    _binder.AddListenerObject(Unit::LanguageButtonPressed, this, &SettingsLanguageController::ChooseLanguage);
}

void SettingsLanguageController::Show()
{
    // Sent before opening, so the page appears with the right button already blocked.
    _binder.InvokeEvent(Unit::SelectLanguage, _translator.CurrentLanguage());
    _binder.InvokeEvent(Unit::Open);
}

void SettingsLanguageController::Close()
{
    _binder.InvokeEvent(Unit::Close);
}

void SettingsLanguageController::AfterPress(ESettingsWindowResult result)
{
    if (result == ESettingsWindowResult::OnClose)
        _analytics.SendEventChangeSettings();
}

void SettingsLanguageController::ChooseLanguage(ELanguage language)
{
    _audio.PlayClick();
    const ELanguage oldLanguage = _translator.CurrentLanguage();
    _translator.SetLanguage(language);
    // The language is asked for again rather than taken from the argument, so the view and
    // analytics get what the translator really uses.
    _binder.InvokeEvent(Unit::SelectLanguage, _translator.CurrentLanguage());
    _analytics.AnalyticsChangeSettingsController().ChangeLanguage(EnumName(oldLanguage),
                                                                  EnumName(_translator.CurrentLanguage()));
}

} // namespace vexmoor
