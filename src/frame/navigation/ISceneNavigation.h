#pragma once

#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

#include <functional>
#include <memory>

namespace vexmoor
{

/// A scene's installer.
class IInfrastructure : public virtual IDisposable
{
public:
    virtual void Initialization() = 0;
};

/// One entry of the scene table. It keeps the installer it made last until it makes the next.
class Scene
{
public:
    using Creator = std::function<std::unique_ptr<IInfrastructure>()>;

    explicit Scene(Creator infrastructureCreator) : _infrastructureCreator(std::move(infrastructureCreator)) {}

    IInfrastructure* Infrastructure() const { return _infrastructure.get(); }
    IInfrastructure& CreateInfrastucture() { return *(_infrastructure = _infrastructureCreator()); }

private:
    Creator _infrastructureCreator;
    std::unique_ptr<IInfrastructure> _infrastructure;
};

template <class T> class ISceneNavigation : public virtual IUpdatable
{
public:
    /// True while an asynchronous load is behind the loading screen.
    virtual bool SceneIsLoading() const = 0;
    /// 1 when the scene is ready to be shown, and a little more once it is.
    virtual float SceneLoadingProgress() const = 0;

    virtual void AddScene(T sceneType, Scene scene) = 0;
    /// Names the screen that asynchronous loads show; it is no entry of the table.
    virtual void SetLoadingScene(T sceneType, Scene scene) = 0;

    /// Disposes the current installer now and switches at the end of the frame. Throws while another load is pending.
    virtual void LoadScene(T sceneType) = 0;
    /// The same, by way of the loading screen.
    virtual void LoadSceneAsync(T sceneType) = 0;
    /// Cancels a load and disposes the current installer.
    virtual void StopLoadScene() = 0;
};

} // namespace vexmoor
