#pragma once

#include "characters/input/IInputController.h"
#include "characters/routing/IInputBuilder.h"

namespace vexmoor
{

class ICameraControllerSwitcher;
class INetworkConnector;
class IWeapon;
class IWeaponDefaultSelector;
class IWeaponSelectorBuilder;

/// What the controls mean to a player on foot, which is nearly the same in the hub and in a battle.
class OnFootInputBuilder : public IInputBuilder, public Tracked
{
public:
    void BuildLocalPlayerInput(IPlayer& player) final;
    void Dispose() final;

protected:
    OnFootInputBuilder(ICameraControllerSwitcher& cameras, IWeaponDefaultSelector& defaultSelector,
                       IWeaponSelectorBuilder& selectors, INetworkConnector& connector, IInputController& input);

    /// The buttons whose meaning depends on the scene.
    virtual void SubscribeSceneButtons() = 0;

    template <class Function> void OnPress(EInputEvents button, Function action)
    {
        _input.SubscribeButtons(button, {this, std::move(action)});
    }

private:
    void Move(Vector2 stick);
    void Aim(Vector2 delta);
    void PointWeaponsAlongCamera();
    void Shoot();
    void ToggleAim();
    void Jump();
    void SwitchCamera();
    void Reload();
    void SelectWeapon(int index);
    void ForgetPlayer();
    void StopOnLock(bool isLocked);
    void StopAutoRun() { _isAutoRun = false; }
    IWeapon* CurrentWeapon() const;

    ICameraControllerSwitcher& _cameras;
    IWeaponDefaultSelector& _defaultSelector;
    IWeaponSelectorBuilder& _selectors;
    INetworkConnector& _connector;
    IInputController& _input;
    IPlayer* _player = nullptr;
    bool _isAutoRun = false;
};

} // namespace vexmoor
