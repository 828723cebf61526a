#pragma once

#include "engine/scene/Component.h"
#include "frame/binder/Binder.h"

namespace vexmoor
{

/// Base of a feature's view. It gets no fixed, per-frame or late hook until it is bound to its logic.
template <class Unit> class View : public Component, public IView<Unit>
{
protected:
    bool WantsFrames() const override { return this->_binder.IsBound(); }
};

} // namespace vexmoor
