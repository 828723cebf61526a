/*
 * Builds a barrel from a pooled view and a logic object made by the container, binds the two and
 * stores the logic.
 */
#include "world/barrels/BarrelsFactory.h"

#include "contracts/battle/IObjectParentStorage.h"
#include "frame/container/Container.h"
#include "frame/pooling/IPoolWrapper.h"
#include "world/barrels/BarrelView.h"

namespace vexmoor
{

IBarrel& BarrelsFactory::CreateBarrelStart()
{
    return Create(_table.GetBarrelData(EBarrelType::Standard));
}

IBarrel& BarrelsFactory::CreateBarrel(Vector3 position, int hp)
{
    BarrelsData data = _table.GetBarrelData(EBarrelType::Standard);
    // Changes a copy, so the table keeps its own health; -5 becomes 0.
    data.Hp = std::max(hp, 0);
    IBarrel& barrel = Create(data);
    barrel.SetPosition(position);
    return barrel;
}

IBarrel& BarrelsFactory::Create(const BarrelsData& data)
{
    auto& view = _pool.SpawnView<BarrelView>("Barrel");
    _parents.AttachObject(BarrelsParentName, view.Object());
    view.Initialize(_pool);

    auto& barrel = _container.Create<Barrel>(data);
    BinderExtension::Bind(barrel, view);
    // Listeners to the storage's add event get a bound barrel that is not yet placed.
    _storage.Add(&barrel);
    return barrel;
}

} // namespace vexmoor
