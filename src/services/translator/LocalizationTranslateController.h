/*
 * Implements the translator on top of the engine's localization, while the player's choice is read
 * and stored through two callbacks.
 */
#pragma once

#include "services/translator/ITranslator.h"

namespace vexmoor
{

class Localization;

class LocalizationTranslateController final : public ITranslator
{
public:
    /// The two callbacks read and store the name of the player's language.
    LocalizationTranslateController(Engine& engine, Callback<std::string()> getLanguageFunc,
                                    Action<const std::string&> setLanguageAction);

    ELanguage CurrentLanguage() const override;
    void Initialize() override;
    void SetLanguage(ELanguage language) override;
    std::string Get(std::string_view key) const override;
    void Dispose() override { OnLanguageChange.Clear(); }

private:
    Localization& _localization;
    const Device& _device;
    // An empty result means that no choice is stored yet, and Initialize then takes the device's
    // language.
    Callback<std::string()> _getLanguage;
    Action<const std::string&> _setLanguage;
};

} // namespace vexmoor
