#pragma once

#include "world/spawnpoints/SpawnPointProviderView.h"

namespace vexmoor
{

/// The objects of the hub that its installer cannot tell apart by their type. It finds all other views by type.
class BaseSceneObjectStorage final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    Handle<SpawnPointProviderView> SpawnPointProviderPlayerView;
    Handle<SpawnPointProviderView> SpawnPointProviderWalkingCameraView;
    // Where the dialogue camera looks at the rank zone and the two shops.
    Handle<GameObject> RankCameraParent;
    Handle<GameObject> ShopBankCameraParent;
    Handle<GameObject> ShopSkinsCameraParent;
    Handle<GameObject> WeaponObjectParent;
    Handle<GameObject> WeaponSelectorParent;
};

} // namespace vexmoor
