#pragma once

#include "contracts/characters/HitInfo.h"
#include "engine/core/Handle.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

class IHudController;
class IPlayer;

/// Keeps the local player's worn armor (slot 0 of the armor group), the model's armor and the HUD in step.
class IArmorController : public virtual IDisposable
{
public:
    virtual void Initialize(IPlayer& localPlayer) = 0;
    /// Wears the armor with the most points left.
    virtual void FindAndSelectBestArmor() = 0;
};

class ArmorController final : public IArmorController, public Tracked
{
public:
    explicit ArmorController(IHudController& hudController) : _hudController(hudController) {}

    void Initialize(IPlayer& localPlayer) override;
    void FindAndSelectBestArmor() override;
    void Dispose() override;

private:
    void WearFirstSlot();
    void WearDown(EDamageType damageType, int damage);

    IHudController& _hudController;
    IPlayer* _player = nullptr;
};

} // namespace vexmoor
