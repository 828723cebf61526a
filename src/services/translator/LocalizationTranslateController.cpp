/*
 * Reduces a language to English or Russian, applies it to the localization and hands its name to
 * the storing callback. Initialize picks the starting language and goes through SetLanguage, so
 * the first choice is stored and announced in the same way as a later one.
 */
#include "services/translator/LocalizationTranslateController.h"

#include "engine/core/Enum.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

LocalizationTranslateController::LocalizationTranslateController(Engine& engine,
                                                                 Callback<std::string()> getLanguageFunc,
                                                                 Action<const std::string&> setLanguageAction)
    : _localization(engine.Get<Localization>()), _device(engine.Get<Device>()),
      _getLanguage(std::move(getLanguageFunc)), _setLanguage(std::move(setLanguageAction))
{
}

ELanguage LocalizationTranslateController::CurrentLanguage() const
{
    return _localization.Language();
}

void LocalizationTranslateController::Initialize()
{
    const std::string stored = _getLanguage();
    // A stored name that matches no language gives English, not the device's language.
    SetLanguage(stored.empty() ? _device.Language() : EnumFromName<ELanguage>(stored).value_or(ELanguage::English));
}

void LocalizationTranslateController::SetLanguage(ELanguage language)
{
    if (language != ELanguage::Russian)
        language = ELanguage::English;
    // Listeners run after the switch, so they already see the new language. Choosing the current
    // language raises nothing but is still stored.
    if (language != CurrentLanguage())
    {
        _localization.SetLanguage(language);
        OnLanguageChange();
    }
    _setLanguage(EnumName(language));
}

std::string LocalizationTranslateController::Get(std::string_view key) const
{
    return _localization.Get(key);
}

} // namespace vexmoor
