#pragma once

#include "frame/binder/View.h"
#include "weapons/weapon/EWeaponLogicUnit.h"

namespace vexmoor
{

class IPoolWrapper;

/// What all four weapon views do with the pooled model: hang it up, show it, and hand it back. A view serves one
/// weapon and takes itself off the model with it, since the model's next owner may need another kind.
class WeaponView : public View<EWeaponLogicUnit>
{
protected:
    explicit WeaponView(IPoolWrapper& poolWrapper) : _poolWrapper(poolWrapper) {}

    void BinderInitialize() override;
    /// For a mirror's weapon, which is set up like any other but is never aimed or announced on this client.
    void IgnoreLocalUnits();

    GameObject& Muzzle() const { return *_muzzle; }
    GameObject& Hands() const { return *_hands; }
    void StartFlash() const;
    /// Lets a fists view show its blood and dust, facing where the callback says.
    void ListenToBlowEffects(Callback<Vector3()> facing);

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void Attach(GameObject& parent);
    void Release();

    IPoolWrapper& _poolWrapper;
    Handle<GameObject> _muzzle;
    Handle<GameObject> _hands;
    /// Bots turn the muzzle itself, and the model's next owner needs it straight.
    Quaternion _muzzleRestRotation;
    bool _isReleased = false;
};

} // namespace vexmoor
