/*
 * Keeps the state that decides whether a character can be hurt and which drop items it can reach.
 * Callers switch damage, invulnerability and the zone's rate through setters, and CustomUpdate has
 * to be called each frame for the time-based parts to advance.
 */
#pragma once

#include "characters/hitting/EHittingLogicUnit.h"
#include "characters/hitting/IAvatarHittingController.h"
#include "frame/binder/Binder.h"

#include <vector>

namespace vexmoor
{

class ICharacter;

class AvatarHittingController final : public IAvatarHittingController, public ILogic<EHittingLogicUnit>, public Tracked
{
public:
    explicit AvatarHittingController(ICharacter& character);

    // A view of the live list, so it must not be kept across calls that add or remove items.
    std::span<IDropItem* const> DropItemsInArea() const override { return _dropItemsInArea; }
    int DropItemsInAreaCount() const override { return static_cast<int>(_dropItemsInArea.size()); }
    bool IsInvulnerability() const override { return _invulnerabilityTime > 0; }

    void Initialize() override;
    void SetActiveTakeDamage(bool state) override { _activeTakeDamage = state; }
    void MeleeHit(const HitInfo& hitInfo) override;
    void TakeItem(IInventoryItemData& itemData) override;
    Vector3 GetFreePlaceAround() override;
    void SetDeathAreaDamage(float rate) override { _deathAreaTakeDamage = rate; }
    // Replaces the time left, so a shorter value cuts it short and 0 ends it.
    void SetInvulnerability(float seconds) override { _invulnerabilityTime = seconds; }
    void CustomUpdate(float deltaTime) override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void OnCharacterDie();
    void Hit(const HitInfo& hitInfo);
    void ApplyDamage(const HitInfo& hitInfo, EDamageType damageType);
    void OnEnterDropItemArea(IDropItem& dropItem);
    void OnLeaveDropItemArea(IDropItem& dropItem);

    ICharacter& _character;
    // In the order of entering, without duplicates. The items are not owned.
    std::vector<IDropItem*> _dropItemsInArea;
    // Off until SetActiveTakeDamage turns it on; it does not hold back zone damage.
    bool _activeTakeDamage = false;
    /// Whether it is inside the safe zone.
    bool _inDeathArea = true;
    // In points per second.
    float _deathAreaTakeDamage = 0;
    /// The zone's damage that has not yet been dealt.
    float _deathAreaCountDamage = 0;
    float _invulnerabilityTime = 0;
    // Run after each bullet from someone else, whether or not it did damage.
    Action<> _bulletAction;
    Vector3 _freePlaceAround;
};

} // namespace vexmoor
