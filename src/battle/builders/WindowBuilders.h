#pragma once

#include "contracts/weapons/IWeaponSelector.h"
#include "engine/core/Handle.h"
#include "frame/container/SceneService.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class GameObject;
class IPlayer;

/// Registers a scene's windows and starts their state machine (in the battle with none open).
class IWindowControllerBuilder
{
public:
    virtual ~IWindowControllerBuilder() = default;

    virtual void Build() = 0;
};

/// Lets the windows' answers move the scene's window state machine.
class IWindowFSMBuilder
{
public:
    virtual ~IWindowFSMBuilder() = default;

    virtual void Build() = 0;
};

class WindowControllerBuilderGame final : public IWindowControllerBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;

private:
    NothingWindow _nothingWindow;
};

class WindowFSMBuilderGame final : public IWindowFSMBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;
};

/// One weapon selector for each HUD layout; the profile's layout decides which is shown and bound.
class WeaponSelectorBuilder final : public IWeaponSelectorBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    IWeaponSelector* CurrentWeaponSelector() const override { return _currentWeaponSelector; }
    void Build(IPlayer& player, GameObject& parent) override;
    void Dispose() override;

private:
    struct Selector
    {
        Handle<GameObject> Object;
        IWeaponSelector* Logic = nullptr;
    };

    template <class SelectorView>
    Selector BuildSelector(IPlayer& player, GameObject& parent, std::string_view templateName,
                           EWeaponTypeView typeView);
    void UpdateWeaponSelector();

    Selector _default;
    Selector _alternate;
    IWeaponSelector* _currentWeaponSelector = nullptr;
};

} // namespace vexmoor
