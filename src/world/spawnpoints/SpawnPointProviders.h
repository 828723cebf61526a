/*
 * Implements the spawn point providers on a shared base that asks the view for markers and stores
 * the answer. Players, landing areas, barrels and drop items add a search for free points, for
 * which a subclass only supplies the occupied positions. The airplane and the walking camera use
 * the base directly and choose at random, by id or, for the airplane, by distance. Initialize must
 * run first, since until then the list is empty and a random pick throws.
 */
#pragma once

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "world/barrels/IBarrels.h"
#include "world/dropitems/IDropItems.h"
#include "world/spawnpoints/ISpawnPointProviders.h"
#include "world/spawnpoints/SpawnPoints.h"

namespace vexmoor
{

/// Gets the markers from the view and keeps them.
template <class Interface> class MarkerReader : public Interface
{
public:
    explicit MarkerReader(Random& random) : _random(random) {}

protected:
    void ReadMarkers()
    {
        using Unit = ESpawnPointProviderLogicUnit;
        // The listener comes first, so that it is there to store the answer to the event below.
        // `this->` is needed because the base class depends on the template parameter.
        this->_binder.AddListenerObject(Unit::GetSpawnPointsFromView,
                                        [this](const std::vector<SpawnPointInfo>& points) { _points = points; });
        this->_binder.InvokeEvent(Unit::GetSpawnPoints);
    }

    Random& _random;
    std::vector<SpawnPointInfo> _points;
};

/// The providers of free points differ only in what occupies a point.
template <class Interface> class FreeSpawnPointProvider : public MarkerReader<Interface>
{
public:
    using MarkerReader<Interface>::MarkerReader;

    void Initialize() override
    {
        this->ReadMarkers();
        // Searches fill up from the front of the list, so this order decides which points they
        // offer. The view's answer must be there by the time ReadMarkers returns.
        Shuffle(this->_points, this->_random);
    }
    const SpawnPointInfo& GetRandomSpawnPoint() override { return PickPoint(this->_points, this->_random); }
    SpawnPointInfo GetRandomFreeSpawnPoint(float minDistance) override
    {
        // With occupants, the pick is among every free point; without them, the list has just the
        // first shuffled point. The result is a copy, because the picked point lies in a temporary
        // list.
        return PickPoint(GetRandomFreeSpawnPoints(1, minDistance), this->_random);
    }
    std::vector<SpawnPointInfo> GetRandomFreeSpawnPoints(int count, float minDistance) override
    {
        return SelectFreePoints(this->_points, Occupants(), count, minDistance);
    }
    std::span<const SpawnPointInfo> GetAllSpawnPoints() const override { return this->_points; }

protected:
    // Asked on each search, so the positions are current.
    virtual std::vector<Vector3> Occupants() const = 0;

    // Takes a range of pointers to things with a Position; none may be null.
    static std::vector<Vector3> PositionsOf(const auto& things)
    {
        std::vector<Vector3> positions;
        for (const auto* thing : things)
            positions.push_back(thing->Position());
        return positions;
    }
};

/// Every character occupies a point, the dead too.
template <class Interface> class CharacterSpawnPointProvider final : public FreeSpawnPointProvider<Interface>
{
public:
    CharacterSpawnPointProvider(ICharactersStorage& characters, Random& random)
        : FreeSpawnPointProvider<Interface>(random), _characters(characters)
    {
    }

private:
    std::vector<Vector3> Occupants() const override { return this->PositionsOf(_characters.GetCharacters()); }

    ICharactersStorage& _characters;
};

using SpawnPointProviderPlayerController = CharacterSpawnPointProvider<ISpawnPointProviderPlayer>;
using SpawnPointProviderLandingAreaController = CharacterSpawnPointProvider<ISpawnPointProviderLandingArea>;

class SpawnPointProviderBarrelsController final : public FreeSpawnPointProvider<ISpawnPointProviderBarrels>
{
public:
    SpawnPointProviderBarrelsController(IBarrelsStorage& barrels, Random& random)
        : FreeSpawnPointProvider(random), _barrels(barrels)
    {
    }

private:
    std::vector<Vector3> Occupants() const override { return PositionsOf(_barrels.GetBarrels()); }

    IBarrelsStorage& _barrels;
};

class SpawnPointProviderDropItemController final : public FreeSpawnPointProvider<ISpawnPointProviderDropItem>
{
public:
    SpawnPointProviderDropItemController(IDropItemMediator& dropItems, Random& random)
        : FreeSpawnPointProvider(random), _dropItems(dropItems)
    {
    }

private:
    std::vector<Vector3> Occupants() const override { return PositionsOf(_dropItems.GetDropItems()); }

    IDropItemMediator& _dropItems;
};

class SpawnPointProviderAirplaneController final : public MarkerReader<ISpawnPointProviderAirplane>
{
public:
    using MarkerReader::MarkerReader;

    void Initialize() override
    {
        ReadMarkers();
        Shuffle(_points, _random);
    }
    const SpawnPointInfo& GetRandomAirplaneSpawnPoint() override { return PickPoint(_points, _random); }
    const SpawnPointInfo* GetFarAirplaneSpawnPoint(Vector3 position) const override
    {
        // Squared lengths give the same order as lengths, without the square root. From 0, points
        // at 3 and -5 give 9 and 25, so the second wins.
        const auto farthest = std::ranges::max_element(
            _points, {}, [&](const SpawnPointInfo& point) { return SqrLength(point.Position - position); });
        // For an empty list this is the end, which must not be dereferenced.
        return farthest == _points.end() ? nullptr : &*farthest;
    }
    const SpawnPointInfo* GetSpawnPointById(std::string_view id) const override { return FindPoint(_points, id); }
    std::span<const SpawnPointInfo> GetAllSpawnPoints() const override { return _points; }
};

class SpawnPointProviderWalkingCameraController final : public MarkerReader<ISpawnPointProviderWalkingCamera>
{
public:
    using MarkerReader::MarkerReader;

    void Initialize() override
    {
        // A repeated call keeps the points it has and adds no second listener. The order needs no
        // shuffle, as points are only picked at random or by id.
        if (_points.empty())
            ReadMarkers();
    }
    const SpawnPointInfo& GetRandomAirplaneSpawnPoint() override { return PickPoint(_points, _random); }
    const SpawnPointInfo* GetSpawnPointById(std::string_view id) const override { return FindPoint(_points, id); }
};

} // namespace vexmoor
