/*
 * Asks the pool wrapper for a view of a concrete type under a fixed pool name and returns it as
 * its interface, so callers depend on no view class.
 */
#include "economy/common/PooledEconomyElements.h"

#include "economy/bank/ShopBankView.h"
#include "economy/skinshop/ShopSkinsView.h"
#include "economy/tasks/DailyTasksWindowView.h"
#include "frame/pooling/IPoolWrapper.h"

namespace vexmoor
{

IShopIAPElement& PooledEconomyElements::SpawnIAPElement()
{
    return _pools.SpawnView<ShopIAPView>("IAPElement");
}

IShopSkinElement& PooledEconomyElements::SpawnSkinElement()
{
    return _pools.SpawnView<ShopSkinView>("SkinElement");
}

IDailyTaskElement& PooledEconomyElements::SpawnDailyTaskElement()
{
    return _pools.SpawnView<DailyTaskView>("DailyTask");
}

} // namespace vexmoor
