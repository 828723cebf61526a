#pragma once

#include "engine/core/Event.h"
#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IHavePosition.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EDeathAreaLogicUnit, Show, SetSize, GetPositionFromLogic, SetPositionFromView, SetPosition,
                        Hide)

/// The shrinking safe circle of a Survival battle. Its position is the centre.
class IDeathAreaController : public ILogic<EDeathAreaLogicUnit>,
                             public virtual IHavePosition,
                             public virtual IDisposable
{
public:
    Event<bool> OnChangeShow;

    virtual bool IsShow() const = 0;
    /// 0 until it runs.
    virtual float Diameter() const = 0;
    virtual void Initialize(float diameter) = 0;
    virtual void Run() = 0;
    /// Height is ignored, and the border is outside.
    virtual bool CheckPointInRadius(Vector3 point) const = 0;
};

} // namespace vexmoor
