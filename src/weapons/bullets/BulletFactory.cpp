/*
 * Takes a bullet from the pool of the given name, hangs it under the common bullets parent and
 * gives it the network clock. The caller still has to initialize and launch it.
 */
#include "weapons/bullets/BulletFactory.h"

#include "contracts/battle/IObjectParentStorage.h"
#include "engine/scene/GameObject.h"
#include "frame/pooling/IPoolWrapper.h"
#include "weapons/bullets/BulletTemplate.h"

#include <fmt/core.h>
#include <stdexcept>

namespace vexmoor
{

BulletFactory::BulletFactory(IPoolWrapper& poolWrapper, IObjectParentStorage& parentStorage,
                             INetworkTimeProvider& networkTime)
    : _poolWrapper(poolWrapper), _parentStorage(parentStorage), _networkTime(networkTime)
{
}

IBullet& BulletFactory::CreateBullet(std::string_view bulletName)
{
    GameObject* object = _poolWrapper.Spawn(bulletName);
    if (!object)
        throw std::runtime_error(fmt::format("Error. The scene has no pool for the bullet {}.", bulletName));
    _parentStorage.AttachObject(BulletsParentName, *object);
    auto& bullet = object->RequireComponent<BulletTemplate>();
    // Has to be set before InitializationView, which reads the clock to find out how old the shot
    // is.
    bullet.SetClock(_networkTime);
    return bullet;
}

} // namespace vexmoor
