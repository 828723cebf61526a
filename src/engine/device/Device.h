#pragma once

#include "engine/device/DateTime.h"

#include <boost/describe/enum.hpp>

namespace vexmoor
{

class Engine;

BOOST_DEFINE_ENUM_CLASS(ELanguage, English, Russian, Other)

/// What the machine knows of the player's world: the time and the language. Both follow the system until they are set.
class Device
{
public:
    explicit Device(Engine& engine);

    DateTime UtcNow() const;
    /// From this moment on the wall clock runs with the game's time instead of the system's.
    void SetUtcNow(DateTime now) { _gameStart = now - GameTime(); }

    ELanguage Language() const { return _language; }
    void SetLanguage(ELanguage language) { _language = language; }

private:
    TimeSpan GameTime() const;

    const Engine& _engine;
    std::optional<DateTime> _gameStart;
    ELanguage _language;
};

} // namespace vexmoor
