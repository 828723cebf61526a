#pragma once

namespace vexmoor
{

/// What blinking needs of a player's or a bot's avatar.
class IAvatarControllerView
{
public:
    virtual ~IAvatarControllerView() = default;

    /// The visibility that was last asked for, whatever the blinking shows.
    virtual bool AvatarVisible() const = 0;
    virtual void SetVisibleObjectState(bool state) = 0;
};

} // namespace vexmoor
