#pragma once

#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class GameObject;

/// Copies an object's pose to the main camera, for as long as the object lives.
class IFollowingCamera : public virtual IUpdatable
{
public:
    virtual void Follow(GameObject& target) = 0;
    virtual void Stop() = 0;
};

} // namespace vexmoor
