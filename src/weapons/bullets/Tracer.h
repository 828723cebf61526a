#pragma once

#include "engine/scene/Component.h"

namespace vexmoor
{

class BulletTemplate;

/// Stretches its object, a streak of 1 m that ends at the origin, behind the bullet that it hangs on. It never reaches
/// back past the muzzle, and grows thicker with its distance so that it stays visible. Field: "length".
class Tracer final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void OnLateUpdate(float deltaTime) override;

    Handle<BulletTemplate> _bullet;
    float _length = 0;
};

} // namespace vexmoor
