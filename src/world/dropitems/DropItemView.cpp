/*
 * Carries out the position, item and destroy commands that arrive through the binder on the scene
 * object.
 */
#include "world/dropitems/DropItemView.h"

#include "engine/scene/ComponentFields.h"
#include "frame/pooling/IPoolWrapper.h"

namespace vexmoor
{

VX_COMPONENT(DropItemView);

void DropItemView::BinderInitialize()
{
    using Unit = EDropItemLogicUnit;
    _binder.AddListenerVector3(Unit::SetPosition, [this](Vector3 position) { Object().SetPosition(position); });
    _binder.AddListenerObject(Unit::SetDropItemToView, [this](IDropItem& dropItem) { _dropItem = &dropItem; });
    _binder.AddListenerObject(Unit::Destroy, this, &DropItemView::Despawn);
}

void DropItemView::Despawn()
{
    // Forgets the item before the object goes back to the pool, so a reused view does not point to
    // the old one.
    _dropItem = nullptr;
    if (_pool)
        _pool->Despawn(Object());
}

} // namespace vexmoor
