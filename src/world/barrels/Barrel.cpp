/*
 * Wears a barrel down by bullet hits and, when it bursts, damages the characters around it. Only
 * the master client lowers `Hp`, and the hit that brings it to zero leads to `Explode` and then to
 * the `OnExplosion` listeners. `Explode` can also be called directly and takes effect once.
 */
#include "world/barrels/Barrel.h"

#include "contracts/characters/ICharacter.h"
#include "contracts/characters/ICharactersStorage.h"
#include "contracts/weapons/IBullet.h"
#include "frame/audio/IAudioController.h"
#include "network/events/INetworkEventSystem.h"

namespace vexmoor
{

namespace
{

/// Distances run from centre to centre, so a blast reaches this much beyond its radius.
constexpr float BarrelAndPlayerSize = 1.6f;
constexpr std::string_view BarrelExplosionSoundName = "BarrelExplosion";
constexpr int NoWeaponId = -1;

} // namespace

using Unit = EBarrelLogicUnit;

// Falls off evenly with distance. With a radius of 4 and a maximum of 100 the reach is 5.6, so at
// 4.1 the result is 1.5 * 100 / 4 = 37.5, cut to 37. The maximum is what comes out at 1.6 from the
// centre.
std::optional<int> BlastDamage(const BarrelsData& data, float distance)
{
    const float reach = data.Radius + BarrelAndPlayerSize;
    if (distance < reach)
        return static_cast<int>((reach - distance) * static_cast<float>(data.MaxDamage) / data.Radius);
    return std::nullopt;
}

void Barrel::BinderInitialize()
{
    _binder.AddListenerObject(Unit::Hit, this, &Barrel::OnHit);
    _binder.AddListenerObject(Unit::DespawnFromView, this, &Barrel::OnDespawned);
}

void Barrel::SetPosition(Vector3 position)
{
    _position = position;
    _binder.InvokeEvent(Unit::SetPosition, position);
}

void Barrel::OnHit(IBullet& bullet)
{
    // A burst barrel no longer stops bullets: this returns before the bullet is despawned.
    if (_data.Hp == 0)
        return;
    if (_network.LocalPlayerIsMaster())
    {
        _data.Hp = std::max(0, _data.Hp - bullet.Damage());
        if (_data.Hp == 0)
        {
            const int ownerId = bullet.OwnerId();
            Explode(ownerId);
            OnExplosion(*this, ownerId);
            OnExplosion.Clear();
        }
    }
    // Done on every client, master or not, while the barrel has hit points.
    bullet.Despawn();
}

void Barrel::Explode(int bulletOwnerId)
{
    // The flag is set before any damage is dealt, so a call that comes back here during the loop
    // does nothing.
    if (std::exchange(_isExploded, true))
        return;

    // A death may change the registry.
    const auto registered = _characters.GetCharacters();
    for (const ICharacter* character : std::vector(registered.begin(), registered.end()))
    {
        // Bots are damaged by the master and players by their own client, so a blast run on
        // several clients does not hurt anyone twice.
        const bool isOurs = character->IsBot() ? _network.LocalPlayerIsMaster() : character->IsLocal();
        if (const auto damage = BlastDamage(_data, Distance(character->Position(), _position)); damage && isOurs)
            character->Model().TakeDamage(*damage, EHitType::Normal, EDamageType::Barrel, EWeaponType::None, NoWeaponId,
                                          bulletOwnerId);
    }
    _binder.InvokeEvent(Unit::Explode);
    _audio.PlayOneSound(BarrelExplosionSoundName, _position);
}

void Barrel::Despawn()
{
    _binder.InvokeEvent(Unit::Despawn);
}

void Barrel::OnDespawned()
{
    // Reached when the view reports the despawn; `Despawn` itself only passes the request to the
    // view.
    _barrels.Remove(this);
    OnExplosion.Clear();
}

} // namespace vexmoor
