/*
 * Reads the scene references that the hub's installer needs by name, in one chain of required
 * fields; JoinViews, InitializeServices and RunBuilders then use the filled handles.
 */
#include "app/base/BaseSceneObjectStorage.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(BaseSceneObjectStorage);

void BaseSceneObjectStorage::ReadFields(FieldReader& fields)
{
    // Required, since the installer dereferences some of these handles without a test.
    fields.Require("playerPoints", SpawnPointProviderPlayerView)
        .Require("walkingCameraPoints", SpawnPointProviderWalkingCameraView)
        .Require("rankCameraParent", RankCameraParent)
        .Require("shopBankCameraParent", ShopBankCameraParent)
        .Require("shopSkinsCameraParent", ShopSkinsCameraParent)
        .Require("weaponObjectParent", WeaponObjectParent)
        .Require("weaponSelectorParent", WeaponSelectorParent);
}

} // namespace vexmoor
