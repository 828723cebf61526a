#pragma once

#include "frame/access/EngineEventMediator.h"
#include "frame/binder/Binder.h"
#include "frame/container/Container.h"
#include "frame/navigation/ISceneNavigation.h"

namespace vexmoor
{

class IEngineAPI;

/// The application container, as a scene sees it.
class ISharedContainer
{
public:
    virtual ~ISharedContainer() = default;

    /// Binds each app-wide service in a scene's container.
    virtual void Inject(Container& sceneContainer) = 0;
};

/// Base of the scene installers. It gives each a container that holds the app-wide services and the scene's own
/// event mediator, and whose products belong to the scene.
class InfrastructureTemplate : public IInfrastructure,
                               public virtual IUpdatable,
                               public virtual IApplicationPauseListener,
                               public virtual IApplicationQuitListener,
                               public Tracked
{
public:
    /// When the scene's own services are disposed: after its routines are stopped and its mediator emptied, or before.
    enum class EDisposeOrder
    {
        CleanUpFirst,
        ServicesFirst
    };

    InfrastructureTemplate(Engine& engine, ISharedContainer& sharedContainer,
                           EDisposeOrder disposeOrder = EDisposeOrder::CleanUpFirst);

    void CustomUpdate(float deltaTime) override { _eventMediator.CustomUpdate(deltaTime); }
    void OnAppPause(bool paused) override { _eventMediator.OnAppPause(paused); }
    void OnAppQuit() override { _eventMediator.OnAppQuit(); }

    /// Stops all routines, empties the mediator and disposes the scene's services, in the installer's order. Later
    /// calls touch nothing: the navigator may make one when the scene is long gone.
    void Dispose() final;

    Container& GetContainer() { return _container; }

protected:
    virtual void DisposeServices() {}

    template <class T> T& Get() { return _container.Resolve<T>(); }
    /// Joins a service of the container to its view.
    template <class Logic, class ViewReference> void Join(ViewReference&& view)
    {
        BinderExtension::Bind(Get<Logic>(), view);
    }
    /// Registers these services for the per-frame update, in this order.
    template <class... Services> void RegisterUpdatables()
    {
        (_eventMediator.Register<IUpdatable>(Get<Services>()), ...);
    }

    Engine& _engine;
    EngineEventMediator _eventMediator;
    Container _container;

private:
    void CleanUp();
    void OnSceneUnloaded();

    EDisposeOrder _disposeOrder;
    bool _isDisposed = false;
};

} // namespace vexmoor
