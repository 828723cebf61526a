#pragma once

#include "engine/core/Callback.h"
#include "frame/binder/Binder.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

struct SpawnPointInfo;

BOOST_DEFINE_ENUM_CLASS(EWalkingCameraLogicUnit, SetRotation, SetPosition, GetDirection, GetDirectionFromView, Rotate)

/// Lets the main camera drift away from a point while there is no player to look through.
class IWalkingCamera : public ILogic<EWalkingCameraLogicUnit>, public virtual IUpdatable
{
public:
    /// Calls back after a second, and drifts on until it is stopped.
    virtual void Play(const SpawnPointInfo& pointInfo, Action<> onComplited) = 0;
    virtual void Stop() = 0;
};

} // namespace vexmoor
