#pragma once

#include "world/spawnpoints/SpawnPointProviderView.h"

namespace vexmoor
{

/// The objects of a battle scene that the installer cannot tell apart by their type. It finds all other views by type.
class GameSceneObjectStorage final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    Handle<SpawnPointProviderView> SpawnPointProviderAirplaneView;
    Handle<SpawnPointProviderView> SpawnPointProviderBarrelsView;
    Handle<SpawnPointProviderView> SpawnPointProviderDropItemView;
    Handle<SpawnPointProviderView> SpawnPointProviderLandingAreaView;
    Handle<SpawnPointProviderView> SpawnPointProviderPlayerView;
    Handle<SpawnPointProviderView> SpawnPointProviderWalkingCameraView;
    Handle<GameObject> MapPointNorthEast;
    Handle<GameObject> MapPointSouthWest;
    Handle<GameObject> WeaponSelectorParent;
};

} // namespace vexmoor
