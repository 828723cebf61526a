#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EDecalLogicUnit, AddNewDecal, DestroyByView)

/// The nameplates over everybody but the local player.
class IDecalController : public ILogic<EDecalLogicUnit>, public virtual IUpdatable, public virtual IDisposable
{
public:
    virtual void SetVisible(bool isVisible) = 0;
    virtual void SetVisibleNickname(bool isVisible) = 0;
    virtual void SetVisibleHp(bool isVisible) = 0;
    /// In metres at a 60 degree view; a scope reaches farther.
    virtual void SetMaxDistanceForDraw(float distance) = 0;
};

} // namespace vexmoor
