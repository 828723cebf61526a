/*
 * Carries a pooled bullet through one flight, from its setup to its return to the pool.
 * InitializationLogic stores who fired it and the damage, then InitializationView places it and
 * calls the derived LaunchBullet with the age of the shot. A contact runs the callback, shows an
 * effect and, on scenery, ends the flight.
 */
#include "weapons/bullets/BulletTemplate.h"

#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectPools.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/pooling/DespawnByTimeComponent.h"
#include "network/time/INetworkTimeProvider.h"

namespace vexmoor
{

void BulletTemplate::ReadFields(FieldReader& fields)
{
    fields.Require("despawnTime", _despawnTime).Require("spawnFxDistance", _spawnFxDistance);
    fields.Read("groundEffect", _groundEffect).Read("bloodEffect", _bloodEffect);
}

Vector3 BulletTemplate::Position() const
{
    return Object().Position();
}

void BulletTemplate::InitializationLogic(int ownerId, int damage, const WeaponData& weaponData)
{
    _ownerId = ownerId;
    _damage = damage;
    _ownerWeaponData = &weaponData;
    // Clears the direction of the previous flight, so Direction() is empty until
    // InitializationView runs.
    _direction.reset();
}

void BulletTemplate::InitializationView(Vector3 position, Vector3 direction, double shotTime)
{
    _direction = direction;
    _startPosition = position;
    _despawner->InitDespawnByTime(_despawnTime);
    Object().SetRotation(LookRotation(direction));
    // Undoes the kinematic state that Despawn left on this reused body.
    Body().SetKinematic(false);
    Body().SetPosition(position);
    if (_shooter)
        Body().IgnoreObject(*_shooter);

    // A shot at 10.0 seen at 10.25 is 0.25 s old. The absolute value keeps the age positive if the
    // clock is behind the shot time, and the cap keeps it within the bullet's lifetime.
    const double elapsed = std::abs(_networkTime->RawNetworkTime() - shotTime);
    LaunchBullet(static_cast<float>(std::min<double>(elapsed, _despawnTime)));
}

void BulletTemplate::Despawn()
{
    // It leaves only in the next frame, and several physics steps may pass until then.
    Body().SetKinematic(true);
    _despawner->ForceDespawn();
    _onCollision = nullptr;
}

void BulletTemplate::OnCreated()
{
    _despawner = Object().RequireComponent<DespawnByTimeComponent>();
    _rigidbody = Object().RequireComponent<RigidBody>();
}

void BulletTemplate::OnContact(const Contact& contact)
{
    // Emptied before it runs, so one callback cannot fire twice.
    std::exchange(_onCollision, nullptr)();

    const bool isCharacter = contact.Other.HasTag("Player");
    if (const ObjectTemplate* effect = isCharacter ? _bloodEffect : _groundEffect; effect && ShowFx(contact.Point))
        GetEngine().Pools().Spawn(*effect, contact.Point, LookRotation(contact.Normal));

    // A character's hit collider is told next, and removes the bullet itself.
    if (isCharacter)
        return;
    // Runs before Despawn, while the bullet is still in play at the place it struck.
    OnStrikeScenery();
    Despawn();
}

bool BulletTemplate::ShowFx(Vector3 position) const
{
    const Camera* camera = Camera::Main(GetEngine());
    return camera && Distance(camera->Object().Position(), position) <= _spawnFxDistance;
}

} // namespace vexmoor
