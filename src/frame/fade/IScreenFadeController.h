#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EScreenFadeLogicUnit, SetFadeValue)

/// Darkens the screen (begin) and clears it again (finish), in one second or three. Turning round drops the callbacks
/// that were waiting; asking for what is under way only adds one.
class IScreenFadeController : public ILogic<EScreenFadeLogicUnit>, public virtual IUpdatable
{
public:
    virtual bool IsFaded() const = 0;
    virtual bool IsUnfaded() const = 0;

    virtual void BeginFastFade(Action<> completeCallback = {}, bool immediatelyFade = false) = 0;
    virtual void BeginLongFade(Action<> completeCallback = {}, bool immediatelyFade = false) = 0;
    virtual void FinishFastFade(Action<> completeCallback = {}) = 0;
    virtual void FinishLongFade(Action<> completeCallback = {}) = 0;
};

} // namespace vexmoor
