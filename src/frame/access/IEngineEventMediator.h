#pragma once

#include "engine/core/Event.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

namespace vexmoor
{

/// A scene's fan-out of the per-frame, pause and quit notices. What is registered must live as long as the scene, or
/// unregister first. An object with several of these faces names the one it means: `Register<IUpdatable>(*this)`.
class IEngineEventMediator : public virtual IUpdatable,
                             public virtual IApplicationQuitListener,
                             public virtual IApplicationPauseListener,
                             public virtual IDisposable
{
public:
    /// After all updatables of the frame.
    Event<float> OnUpdate;

    /// Appends it, unless it is registered already.
    virtual void Register(IUpdatable& updatable) = 0;
    virtual void Register(IApplicationQuitListener& listener) = 0;
    virtual void Register(IApplicationPauseListener& listener) = 0;
    virtual void UnRegister(IUpdatable& updatable) = 0;
    virtual void UnRegister(IApplicationQuitListener& listener) = 0;
    virtual void UnRegister(IApplicationPauseListener& listener) = 0;

    template <class Face> void Register(std::type_identity_t<Face>& listener) { Register(listener); }
    template <class Face> void UnRegister(std::type_identity_t<Face>& listener) { UnRegister(listener); }
};

} // namespace vexmoor
