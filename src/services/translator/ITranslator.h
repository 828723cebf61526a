#pragma once

#include "engine/core/Event.h"
#include "engine/device/Device.h"
#include "frame/common/IDisposable.h"

#include <fmt/core.h>

namespace vexmoor
{

/// Texts by key in the player's language, English or Russian. Dispose forgets the listeners; it stays usable.
class ITranslator : public virtual IDisposable
{
public:
    Event<> OnLanguageChange;

    virtual ELanguage CurrentLanguage() const = 0;
    /// Applies the stored language or, on a first run, the device's.
    virtual void Initialize() = 0;
    /// Also stores the choice.
    virtual void SetLanguage(ELanguage language) = 0;
    virtual std::string Get(std::string_view key) const = 0;

    /// For a text with places for values: "{0} of {1}".
    template <class... Values> std::string Format(std::string_view key, const Values&... values) const
    {
        return fmt::format(fmt::runtime(Get(key)), values...);
    }
};

} // namespace vexmoor
