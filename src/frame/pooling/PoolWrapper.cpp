/*
 * Forwards spawning and despawning to the engine's pools.
 */
#include "frame/pooling/PoolWrapper.h"

#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPools.h"

namespace vexmoor
{

GameObject* PoolWrapper::Spawn(std::string_view templateName, Vector3 position, Quaternion rotation, GameObject* parent)
{
    GameObject* object = _engine.Pools().Spawn(templateName, position, rotation);
    // Parented after the spawn with the world pose kept, so position and rotation are not
    // reinterpreted relative to the parent.
    if (object && parent)
        object->SetParent(parent, EKeep::WorldPose);
    return object;
}

void PoolWrapper::Despawn(GameObject& sceneObject)
{
    _engine.Pools().Despawn(sceneObject);
}

} // namespace vexmoor
