#pragma once

#include "economy/common/EconomyElements.h"

namespace vexmoor
{

class IPoolWrapper;

/// The rows come out of the scene's pools "IAPElement", "SkinElement" and "DailyTask".
class PooledEconomyElements final : public IEconomyElements
{
public:
    explicit PooledEconomyElements(IPoolWrapper& pools) : _pools(pools) {}

    IShopIAPElement& SpawnIAPElement() override;
    IShopSkinElement& SpawnSkinElement() override;
    IDailyTaskElement& SpawnDailyTaskElement() override;

private:
    IPoolWrapper& _pools;
};

} // namespace vexmoor
