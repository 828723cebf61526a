/*
 * Shows one barrel and reports bullet contacts to its logic through the binder. A blast hides the
 * intact object, disables its collider, plays the effect and starts a countdown, which OnUpdate
 * runs down before the object goes back to the pool. Initialize has to come before any despawn,
 * because it supplies that pool.
 */
#include "world/barrels/BarrelView.h"

#include "contracts/weapons/IBullet.h"
#include "engine/physics/Contact.h"
#include "engine/render/ParticleEffect.h"
#include "engine/scene/ComponentFields.h"
#include "frame/pooling/IPoolWrapper.h"

namespace vexmoor
{

VX_COMPONENT(BarrelView);

namespace
{

/// The seconds that a wreck stays, for its blast to play out.
constexpr float DespawnTimerValue = 3;

} // namespace

using Unit = EBarrelLogicUnit;

void BarrelView::ReadFields(FieldReader& fields)
{
    fields.Require("barrelObject", _barrelObject)
        .Require("explosionEffect", _explosionEffect)
        .Require("collider", _collider);
}

void BarrelView::Initialize(IPoolWrapper& pool)
{
    _pool = &pool;
    SetIntact(true);
    _explosionEffect->Stop();
}

void BarrelView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::Explode, this, &BarrelView::Explode);
    _binder.AddListenerObject(Unit::Despawn, this, &BarrelView::Despawn);
    _binder.AddListenerVector3(Unit::SetPosition, [this](Vector3 position) { Object().SetPosition(position); });
}

void BarrelView::OnContact(const Contact& contact)
{
    if (auto* bullet = contact.Other.HasTag("Bullet") ? contact.Other.GetComponent<IBullet>() : nullptr)
        _binder.InvokeEvent(Unit::Hit, bullet);
}

void BarrelView::OnUpdate(float deltaTime)
{
    // The timer is empty unless a blast is running. With 3 seconds and updates of 0.5, the sixth
    // one despawns.
    if (_despawnTimer && (*_despawnTimer -= deltaTime) <= 0)
        Despawn();
}

void BarrelView::SetIntact(bool isIntact)
{
    _barrelObject->SetActive(isIntact);
    _collider->SetEnabled(isIntact);
}

void BarrelView::Explode()
{
    SetIntact(false);
    _explosionEffect->Play();
    _despawnTimer = DespawnTimerValue;
}

void BarrelView::Despawn()
{
    _binder.InvokeEvent(Unit::DespawnFromView);
    // Without this, a despawn in mid-blast would leave the countdown running into the pooled
    // object's next use.
    _despawnTimer.reset();
    _pool->Despawn(Object());
}

} // namespace vexmoor
