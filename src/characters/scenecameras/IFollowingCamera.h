#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

class GameObject;

BOOST_DEFINE_ENUM_CLASS(EFollowingCamera, SetPosition, SetRotation, SetFieldOfView)

/// Copies an object's pose to the main camera, for as long as the object lives.
class IFollowingCamera : public ILogic<EFollowingCamera>, public virtual IUpdatable
{
public:
    virtual void Follow(GameObject& target) = 0;
    virtual void Stop() = 0;
};

} // namespace vexmoor
