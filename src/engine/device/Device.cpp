/*
 * Supplies the time and the starting language, from the system or, once a time has been set, from
 * the engine's clock.
 */
#include "engine/device/Device.h"

#include "engine/scene/Engine.h"

#include <SDL.h>

#include <memory>

namespace vexmoor
{
namespace
{

ELanguage SystemLanguage()
{
    // Only the most preferred locale counts. SDL hands over the list as one block, so a single
    // SDL_free releases it.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), &SDL_free);
    const std::string_view code = locales && locales->language ? locales->language : "";
    if (code == "ru")
        return ELanguage::Russian;
    return code == "en" ? ELanguage::English : ELanguage::Other;
}

} // namespace

Device::Device(Engine& engine) : _engine(engine), _language(SystemLanguage()) {}

DateTime Device::UtcNow() const
{
    // `_gameStart` is the set time minus the game time at that moment. Setting 12:00:00 at 10 s
    // stores 11:59:50, so at 25 s this returns 12:00:15.
    return _gameStart ? *_gameStart + GameTime()
                      : DateTime(std::chrono::floor<TimeSpan>(std::chrono::system_clock::now()));
}

TimeSpan Device::GameTime() const
{
    return std::chrono::round<TimeSpan>(std::chrono::duration<double>(_engine.PreciseTime()));
}

} // namespace vexmoor
