/*
 * Checks a link's scheme and characters before SDL opens it; a refusal or a failure is logged as a
 * warning and not reported to the caller.
 */
#include "engine/web/SystemLinkOpener.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <algorithm>

namespace vexmoor
{

bool SystemLinkOpener::IsAllowed(std::string_view url)
{
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("market://")) &&
           std::ranges::all_of(url, [](char c) { return c > ' ' && c <= '~'; });
}

void SystemLinkOpener::Open(const std::string& url)
{
    if (!IsAllowed(url))
        Log::Warning("Warning. Refused to open a link that is neither a web nor a store link.");
    else if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Warning. The link {} did not open: {}", url, SDL_GetError());
}

} // namespace vexmoor
