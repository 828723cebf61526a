/*
 * Declares the factory that produces pooled bullets by name. It keeps references only, so the
 * pool, parent storage and clock must outlive it.
 */
#pragma once

#include "contracts/weapons/IBullet.h"

namespace vexmoor
{

class INetworkTimeProvider;
class IObjectParentStorage;
class IPoolWrapper;

class BulletFactory final : public IBulletFactory
{
public:
    BulletFactory(IPoolWrapper& poolWrapper, IObjectParentStorage& parentStorage, INetworkTimeProvider& networkTime);

    IBullet& CreateBullet(std::string_view bulletName) override;

private:
    IPoolWrapper& _poolWrapper;
    IObjectParentStorage& _parentStorage;
    INetworkTimeProvider& _networkTime;
};

} // namespace vexmoor
