/*
 * Declares the camera shake and the one message that carries it.
 */
#pragma once

#include "frame/binder/Binder.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(ECameraShakerLogicUnit, Shake)

class ICameraShaker : public ILogic<ECameraShakerLogicUnit>
{
public:
    virtual void Shake(float duration) = 0;
};

} // namespace vexmoor
