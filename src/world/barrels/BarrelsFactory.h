/*
 * Declares the factory that joins pooled views to barrel logic; it keeps references only, so
 * whatever the constructor receives must outlive it.
 */
#pragma once

#include "world/barrels/IBarrels.h"

namespace vexmoor
{

class Container;
class IObjectParentStorage;
class IPoolWrapper;

class BarrelsFactory final : public IBarrelsFactory
{
public:
    BarrelsFactory(IPoolWrapper& pool, IBarrelsStorage& storage, IBarrelsInfoDataProvider& table,
                   IObjectParentStorage& parents, Container& container)
        : _pool(pool), _storage(storage), _table(table), _parents(parents), _container(container)
    {
    }

    IBarrel& CreateBarrelStart() override;
    IBarrel& CreateBarrel(Vector3 position, int hp) override;

private:
    // The common path of both public calls, which differ only in health and position.
    IBarrel& Create(const BarrelsData& data);

    IPoolWrapper& _pool;
    IBarrelsStorage& _storage;
    IBarrelsInfoDataProvider& _table;
    IObjectParentStorage& _parents;
    Container& _container;
};

} // namespace vexmoor
