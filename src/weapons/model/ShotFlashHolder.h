#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace vexmoor
{

class ParticleEffect;

/// The muzzle flash of a weapon model. Fields: "flash" and, if it has any, "particles".
class ShotFlashHolder final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    void ShotFlashStart();

private:
    void OnUpdate(float deltaTime) override;
    void OnDisabled() override { Hide(); }
    void Hide();

    Handle<GameObject> _shotFlashHolder;
    std::vector<Handle<ParticleEffect>> _particles;
    float _shotFlashTimer = 0;
};

} // namespace vexmoor
