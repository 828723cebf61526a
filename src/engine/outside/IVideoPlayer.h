#pragma once

#include "engine/core/Event.h"

#include <string>

namespace vexmoor
{

class Texture;

/// Plays one clip at a time, with its sound. Its notices never come inside the call that caused them.
class IVideoPlayer
{
public:
    virtual ~IVideoPlayer() = default;

    /// Also raised when the preparation failed: ask IsPrepared.
    Event<> OnPrepareCompleted;
    Event<> OnEnded;

    /// The address is the clip's file name among the resources.
    virtual void Prepare(const std::string& address) = 0;
    virtual bool IsPrepared() const = 0;
    /// The picture to show; null until it is prepared.
    virtual const Texture* Frame() const = 0;
    /// Plays a prepared clip from its start, also when it is already playing.
    virtual void Play() = 0;
};

} // namespace vexmoor
