/*
 * Scene side of a drop item, which leads from the visible object back to its IDropItem.
 */
#pragma once

#include "frame/binder/View.h"
#include "world/dropitems/BackpackDropItem.h"

namespace vexmoor
{

class IPoolWrapper;

class DropItemView final : public View<EDropItemLogicUnit>, public IDropItemView
{
public:
    IDropItem* DropItem() const override { return _dropItem; }
    void SetDependences(IPoolWrapper& pool) { _pool = &pool; }

private:
    void BinderInitialize() override;
    void Despawn();

    // Null until SetDependences, and Despawn then skips the pool.
    IPoolWrapper* _pool = nullptr;
    IDropItem* _dropItem = nullptr;
};

} // namespace vexmoor
