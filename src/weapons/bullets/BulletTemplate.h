#pragma once

#include "contracts/weapons/IBullet.h"
#include "engine/scene/Component.h"

namespace vexmoor
{

class DespawnByTimeComponent;
class INetworkTimeProvider;
class RigidBody;
struct ObjectTemplate;

/// The base of both kinds of bullet. Every client flies its own; what a bullet strikes reads the damage from it.
/// Fields: "despawnTime", "spawnFxDistance", "groundEffect", "bloodEffect".
class BulletTemplate : public Component, public IBullet
{
public:
    void ReadFields(FieldReader& fields) override;

    int OwnerId() const final { return _ownerId; }
    int Damage() const final { return _damage; }
    const WeaponData* OwnerWeaponData() const final { return _ownerWeaponData; }
    std::optional<Vector3> Direction() const final { return _direction; }
    Vector3 Dispersion() const final { return _dispersion; }
    void SetDispersion(Vector3 dispersion) final { _dispersion = dispersion; }
    Vector3 Position() const final;
    /// Where it was fired from.
    Vector3 StartPosition() const { return _startPosition; }

    void SetClock(const INetworkTimeProvider& networkTime) { _networkTime = &networkTime; }
    void InitializationLogic(int ownerId, int damage, const WeaponData& weaponData) final;
    void SetShooter(GameObject* avatar) final { _shooter = avatar; }
    void InitializationView(Vector3 position, Vector3 direction, double shotTime) final;
    void SetOnCollisionCallback(Action<> callback) final { _onCollision = std::move(callback); }
    void Despawn() final;

protected:
    /// It lies at its start, facing its direction, and was fired that long ago.
    virtual void LaunchBullet(float secondsSinceShot) = 0;
    /// It has struck anything but a character, and is about to leave play.
    virtual void OnStrikeScenery() {}

    RigidBody& Body() const { return *_rigidbody; }
    const GameObject* Shooter() const { return _shooter.Get(); }

private:
    void OnCreated() override;
    void OnContact(const Contact& contact) override;
    /// Whether an effect there is near enough to the camera to be worth showing.
    bool ShowFx(Vector3 position) const;

    float _despawnTime = 0;
    float _spawnFxDistance = 0;
    const ObjectTemplate* _groundEffect = nullptr;
    const ObjectTemplate* _bloodEffect = nullptr;
    Handle<DespawnByTimeComponent> _despawner;
    Handle<RigidBody> _rigidbody;
    const INetworkTimeProvider* _networkTime = nullptr;

    int _ownerId = 0;
    int _damage = 0;
    const WeaponData* _ownerWeaponData = nullptr;
    Handle<GameObject> _shooter;
    std::optional<Vector3> _direction;
    Vector3 _dispersion;
    Vector3 _startPosition;
    Action<> _onCollision;
};

} // namespace vexmoor
