/*
 * Declares an explosive barrel and the damage rule of its blast. State lives in the object, while
 * the binder carries hits in from the view and position, explosion and despawning out to it.
 */
#pragma once

#include "frame/binder/Binder.h"
#include "world/barrels/IBarrels.h"

#include <optional>

namespace vexmoor
{

class IAudioController3D;
class IBullet;
class ICharactersStorage;
class INetworkEventSystem;

BOOST_DEFINE_ENUM_CLASS(EBarrelLogicUnit, Explode, SetPosition, Hit, DespawnFromView, Despawn)

/// What a blast does at that distance; none beyond its reach. Walls and invulnerability make no difference.
std::optional<int> BlastDamage(const BarrelsData& data, float distance);

class Barrel final : public IBarrel, public ILogic<EBarrelLogicUnit>, public Tracked
{
public:
    Barrel(const BarrelsData& data, IBarrelsStorage& barrels, ICharactersStorage& characters, IAudioController3D& audio,
           INetworkEventSystem& network)
        : _data(data), _barrels(barrels), _characters(characters), _audio(audio), _network(network)
    {
    }

    int Hp() const override { return _data.Hp; }
    bool IsExploded() const override { return _isExploded; }
    Vector3 Position() const override { return _position; }
    void SetPosition(Vector3 position) override;
    // The argument is passed on with the damage as the one who caused it.
    void Explode(int bulletOwnerId) override;
    void Despawn() override;

private:
    void BinderInitialize() override;
    void OnHit(IBullet& bullet);
    void OnDespawned();

    // A copy, so losing `Hp` affects this barrel and not the data it was made from.
    BarrelsData _data;
    IBarrelsStorage& _barrels;
    ICharactersStorage& _characters;
    IAudioController3D& _audio;
    INetworkEventSystem& _network;
    // The centre from which blast distances are measured and where the sound is played.
    Vector3 _position;
    // Kept apart from `Hp`, because a direct call to `Explode` leaves the hit points as they are.
    bool _isExploded = false;
};

} // namespace vexmoor
