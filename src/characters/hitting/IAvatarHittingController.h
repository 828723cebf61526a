#pragma once

#include "contracts/characters/HitInfo.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "frame/common/IDisposable.h"
#include "frame/common/IUpdatable.h"

#include <span>

namespace vexmoor
{

class IDropItem;
class IInventoryItemData;

/// Turns what touches an avatar into game effects: hits, the zone's damage, loot in reach and landing.
class IAvatarHittingController : public virtual IUpdatable, public virtual IDisposable
{
public:
    /// The attacker's id; raised on every client, whether or not the hit does damage there.
    Event<int> OnHit;
    Event<> OnTouchGround;
    /// True when a backpack came into reach; false when one left it, even if others remain.
    Event<bool> OnDropItemsArea;

    /// The backpacks in reach, in the order in which they came into it. The live list.
    virtual std::span<IDropItem* const> DropItemsInArea() const = 0;
    virtual int DropItemsInAreaCount() const = 0;
    virtual bool IsInvulnerability() const = 0;

    virtual void Initialize() = 0;
    /// On only where the character is local.
    virtual void SetActiveTakeDamage(bool state) = 0;
    virtual void MeleeHit(const HitInfo& hitInfo) = 0;
    /// Takes that very record from the backpack in reach that holds it, and destroys emptied backpacks.
    virtual void TakeItem(IInventoryItemData& itemData) = 0;
    /// A spot beside the avatar where a backpack can be put down.
    virtual Vector3 GetFreePlaceAround() = 0;
    /// Health lost each second outside the zone.
    virtual void SetDeathAreaDamage(float rate) = 0;
    virtual void SetInvulnerability(float seconds) = 0;
};

} // namespace vexmoor
