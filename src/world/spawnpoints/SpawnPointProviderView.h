#pragma once

#include "frame/binder/View.h"
#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

/// Hands a provider the markers below its field "spawnPointsParent", or else below its own object.
class SpawnPointProviderView final : public View<ESpawnPointProviderLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    Handle<GameObject> _spawnPointsParent;
};

} // namespace vexmoor
