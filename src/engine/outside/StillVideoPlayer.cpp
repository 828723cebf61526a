#include "engine/outside/StillVideoPlayer.h"

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

void StillVideoPlayer::Prepare(const std::string& address)
{
    _still = nullptr;
    _playing.reset();
    _engine.CallAfter(0, {this, [this, path = address.substr(0, address.rfind('.'))] {
                              _still = _engine.GetResources().Load<Texture>(path);
                              OnPrepareCompleted();
                          }});
}

void StillVideoPlayer::Play()
{
    if (IsPrepared())
        _engine.CallAfter(ClipSeconds, {&_playing.emplace(), [this] { OnEnded(); }});
}

} // namespace vexmoor
