/*
 * Fills the handles of the storage from the fields that the scene keeps for this component.
 */
#include "app/battle/GameSceneObjectStorage.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(GameSceneObjectStorage);

// The six spawn point handles share one type, so two swapped names would still compile and only
// show as things appearing in the wrong places.
void GameSceneObjectStorage::ReadFields(FieldReader& fields)
{
    fields.Require("airplanePoints", SpawnPointProviderAirplaneView)
        .Require("barrelPoints", SpawnPointProviderBarrelsView)
        .Require("dropItemPoints", SpawnPointProviderDropItemView)
        .Require("landingAreaPoints", SpawnPointProviderLandingAreaView)
        .Require("playerPoints", SpawnPointProviderPlayerView)
        .Require("walkingCameraPoints", SpawnPointProviderWalkingCameraView)
        .Require("mapPointNorthEast", MapPointNorthEast)
        .Require("mapPointSouthWest", MapPointSouthWest)
        .Require("weaponSelectorParent", WeaponSelectorParent);
}

} // namespace vexmoor
