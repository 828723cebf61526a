/*
 * Fills a scene's container at construction and tears the scene down when Dispose is called or the
 * scene unloads. The unload handler sets the flag that Dispose checks, so a Dispose that comes
 * after the unload returns before it resolves anything from the container.
 */
#include "frame/navigation/InfrastructureTemplate.h"

#include "engine/scene/Engine.h"
#include "engine/scene/SceneManager.h"
#include "frame/access/IEngineAPI.h"

namespace vexmoor
{

InfrastructureTemplate::InfrastructureTemplate(Engine& engine, ISharedContainer& sharedContainer,
                                               EDisposeOrder disposeOrder)
    : _engine(engine), _container(engine, engine.Scenes().GetArena()), _disposeOrder(disposeOrder)
{
    sharedContainer.Inject(_container);
    _container.BindInstance<IEngineEventMediator>(_eventMediator);
    engine.Scenes().OnUnloaded += {this, &InfrastructureTemplate::OnSceneUnloaded};
}

void InfrastructureTemplate::Dispose()
{
    // The flag is set before any work, so a service that calls Dispose again while it is being
    // disposed returns here.
    if (std::exchange(_isDisposed, true))
        return;
    if (_disposeOrder == EDisposeOrder::ServicesFirst)
        DisposeServices();
    CleanUp();
    if (_disposeOrder == EDisposeOrder::CleanUpFirst)
        DisposeServices();
}

void InfrastructureTemplate::CleanUp()
{
    Get<IEngineAPI>().StopAllRoutines();
    _eventMediator.Dispose();
}

void InfrastructureTemplate::OnSceneUnloaded()
{
    // The services are freed now. Some may have registered after Dispose, in the last frame of the scene.
    _isDisposed = true;
    _eventMediator.Dispose();
    _engine.Scenes().OnUnloaded.RemoveAll(this);
}

} // namespace vexmoor
