#include "engine/outside/StillVideoPlayer.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

namespace
{

/// "Videos/Promo.mp4" is shown as the picture "Videos/Promo"; a dot in a folder's name is no extension.
std::string StillOf(const std::string& address)
{
    const size_t dot = address.rfind('.');
    const size_t slash = address.rfind('/');
    return dot == std::string::npos || (slash != std::string::npos && dot < slash) ? address : address.substr(0, dot);
}

} // namespace

void StillVideoPlayer::Prepare(const std::string& address)
{
    _still = nullptr;
    _playing.reset();
    _engine.CallAfter(0, {this, [this, path = StillOf(address)] {
                              // A damaged picture fails the preparation like a missing one: the caller is told.
                              try
                              {
                                  _still = _engine.GetResources().Load<Texture>(path);
                              }
                              catch (const DataError& error)
                              {
                                  Log::Error("Error. The video {} cannot be shown: {}", path, error.what());
                              }
                              OnPrepareCompleted();
                          }});
}

void StillVideoPlayer::Play()
{
    if (IsPrepared())
        _engine.CallAfter(ClipSeconds, {&_playing.emplace(), [this] { OnEnded(); }});
}

} // namespace vexmoor
