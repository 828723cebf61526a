#pragma once

#include "engine/core/Event.h"
#include "engine/core/Strings.h"
#include "engine/device/Device.h"

#include <fmt/core.h>

#include <set>

namespace vexmoor
{

class Component;

/// The texts of data/Translations in the current language. The game's translator chooses the language; views only read.
class Localization
{
public:
    explicit Localization(Engine& engine);

    Event<> OnLanguageChange;

    ELanguage Language() const { return _language; }
    /// Any language but Russian shows the English texts.
    void SetLanguage(ELanguage language);

    /// A key that has no text is shown as it is, and logged once.
    std::string Get(std::string_view key) const;

private:
    struct Term
    {
        std::string English;
        std::string Russian;
    };

    StringMap<Term> _terms;
    ELanguage _language = ELanguage::English;
    mutable std::set<std::string> _reportedKeys;
};

/// A view's way to a text: `Translate(*this, "PLAY")`. A caption that should follow a change of language by itself is
/// a LocalizedText instead.
std::string Translate(const Component& view, std::string_view key);

/// The same for a text with places for values: "{0} of {1}".
template <class... Values>
    requires(sizeof...(Values) > 0)
std::string Translate(const Component& view, std::string_view key, const Values&... values)
{
    return fmt::format(fmt::runtime(Translate(view, key)), values...);
}

} // namespace vexmoor
