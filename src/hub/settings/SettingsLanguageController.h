/*
 * Declares the units and the controller of the language page; LanguageButtonPressed runs from view
 * to controller with the chosen language, and SelectLanguage runs back with the current one.
 */
#pragma once

#include "hub/settings/SettingsPage.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

class IAnalyticsEvents;

using ESettingsLanguageWindowResult = ESettingsWindowResult;
BOOST_DEFINE_ENUM_CLASS(ESettingsLanguageLogicUnit, Open, Close, OpenButtonPressed, CloseButtonPressed,
                        BackButtonPressed, LanguageButtonPressed, SelectLanguage)

class ISettingsLanguageController : public ISettingsWindow, public ILogic<ESettingsLanguageLogicUnit>
{
};

class SettingsLanguageController final : public SettingsPage<ISettingsLanguageController>
{
public:
    SettingsLanguageController(IAudioController& audio, ITranslator& translator, IAnalyticsEvents& analytics)
        : SettingsPage(audio), _translator(translator), _analytics(analytics)
    {
    }

    void Show() override;
    void Close() override;

private:
    void BinderInitialize() override;
    // Reports to analytics on closing only, not on opening or going back.
    void AfterPress(ESettingsWindowResult result) override;
    void ChooseLanguage(ELanguage language);

    // Asked for the current language each time, so no copy here can go stale.
    ITranslator& _translator;
    IAnalyticsEvents& _analytics;
};

} // namespace vexmoor
