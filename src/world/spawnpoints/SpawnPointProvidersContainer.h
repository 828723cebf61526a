/*
 * Gathers the providers behind one interface, so that other code can reach each of them and start
 * them all with a single call. It creates none of them: the constructor gets references, the
 * getters pass them on, and Initialize makes the providers fetch their markers. Random picks have
 * nothing to choose from before that call.
 */
#pragma once

#include "world/spawnpoints/ISpawnPointProviders.h"

namespace vexmoor
{

/// The six providers of a battle scene.
class ISpawnPointProvidersContainer
{
public:
    // Lets an owner delete the container through this interface.
    virtual ~ISpawnPointProvidersContainer() = default;

    virtual ISpawnPointProviderPlayer& SpawnPointProviderPlayer() const = 0;
    virtual ISpawnPointProviderDropItem& SpawnPointProviderDropItem() const = 0;
    virtual ISpawnPointProviderLandingArea& SpawnPointProviderLandingArea() const = 0;
    virtual ISpawnPointProviderAirplane& SpawnPointProviderAirplane() const = 0;
    virtual ISpawnPointProviderWalkingCamera& SpawnPointProviderWalkingCamera() const = 0;
    virtual ISpawnPointProviderBarrels& SpawnPointProviderBarrels() const = 0;

    /// Once they are all bound to their views.
    virtual void Initialize() = 0;
};

class SpawnPointProvidersContainer final : public ISpawnPointProvidersContainer
{
public:
    // Each parameter has its own interface type, so providers given in the wrong order do not
    // compile.
    SpawnPointProvidersContainer(ISpawnPointProviderPlayer& player, ISpawnPointProviderDropItem& dropItem,
                                 ISpawnPointProviderLandingArea& landingArea, ISpawnPointProviderAirplane& airplane,
                                 ISpawnPointProviderWalkingCamera& walkingCamera, ISpawnPointProviderBarrels& barrels)
        : _player(player), _dropItem(dropItem), _landingArea(landingArea), _airplane(airplane),
          _walkingCamera(walkingCamera), _barrels(barrels)
    {
    }

    // Const covers the container only: the provider returned can still be changed, which its
    // random picks need, as they are not const.
    ISpawnPointProviderPlayer& SpawnPointProviderPlayer() const override { return _player; }
    ISpawnPointProviderDropItem& SpawnPointProviderDropItem() const override { return _dropItem; }
    ISpawnPointProviderLandingArea& SpawnPointProviderLandingArea() const override { return _landingArea; }
    ISpawnPointProviderAirplane& SpawnPointProviderAirplane() const override { return _airplane; }
    ISpawnPointProviderWalkingCamera& SpawnPointProviderWalkingCamera() const override { return _walkingCamera; }
    ISpawnPointProviderBarrels& SpawnPointProviderBarrels() const override { return _barrels; }

    void Initialize() override
    {
        // None of these calls uses the result of another one.
        _player.Initialize();
        _dropItem.Initialize();
        _landingArea.Initialize();
        _airplane.Initialize();
        _walkingCamera.Initialize();
        _barrels.Initialize();
    }

private:
    // Not owned, so the providers must outlive the container.
    ISpawnPointProviderPlayer& _player;
    ISpawnPointProviderDropItem& _dropItem;
    ISpawnPointProviderLandingArea& _landingArea;
    ISpawnPointProviderAirplane& _airplane;
    ISpawnPointProviderWalkingCamera& _walkingCamera;
    ISpawnPointProviderBarrels& _barrels;
};

} // namespace vexmoor
