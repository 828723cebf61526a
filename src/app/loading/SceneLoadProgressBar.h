/*
 * Splits the loading bar into a controller that reads the navigation and a view that moves the
 * picture, linked by the events of one enum.
 */
#pragma once

#include "frame/binder/View.h"
#include "frame/navigation/ISceneNavigation.h"

namespace vexmoor
{

namespace ui
{
class Image;
}

// SetProgressValue reaches a listener that takes a float, while StartLoading carries nothing;
// raiser and listener have to agree on this.
BOOST_DEFINE_ENUM_CLASS(EProgressBarLogicUnit, SetProgressValue, StartLoading)

class ISceneLoadProgressBarController : public ILogic<EProgressBarLogicUnit>, public virtual IUpdatable
{
public:
    /// Empties the bar.
    virtual void Initialization() = 0;
};

class SceneLoadProgressBarController final : public ISceneLoadProgressBarController
{
public:
    explicit SceneLoadProgressBarController(ISceneNavigation<ESceneType>& navigation) : _navigation(navigation) {}

    void Initialization() override;
    void CustomUpdate(float deltaTime) override;

private:
    ISceneNavigation<ESceneType>& _navigation;
};

class SceneLoadProgressBarView final : public View<EProgressBarLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void MoveTowards(float progress);

    Handle<ui::Image> _progressBarImage;
};

} // namespace vexmoor
