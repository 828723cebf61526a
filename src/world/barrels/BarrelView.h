#pragma once

#include "frame/binder/View.h"
#include "world/barrels/Barrel.h"

namespace vexmoor
{

class IPoolWrapper;
class ParticleEffect;

class BarrelView final : public View<EBarrelLogicUnit>
{
public:
    /// Makes it whole again: it may come out of the pool as a wreck.
    void Initialize(IPoolWrapper& pool);

    void ReadFields(FieldReader& fields) override;
    void OnContact(const Contact& contact) override;

private:
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;
    void SetIntact(bool isIntact);
    void Explode();
    void Despawn();

    Handle<GameObject> _barrelObject;
    Handle<ParticleEffect> _explosionEffect;
    Handle<Collider> _collider;
    IPoolWrapper* _pool = nullptr;
    std::optional<float> _despawnTimer;
};

} // namespace vexmoor
