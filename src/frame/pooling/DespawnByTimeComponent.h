#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <optional>

namespace vexmoor
{

/// Hands its object back to the pool one frame after its time is up. With the field "seconds" the timer starts by
/// itself at every spawn, as hit effects need.
class DespawnByTimeComponent final : public Component
{
public:
    void InitDespawnByTime(float seconds);
    /// Cancels the timer and hands the object back in the next frame.
    void ForceDespawn();

    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override { _despawnTime.reset(); }
    void OnUpdate(float deltaTime) override;
    Routine DespawnNextFrame();

    std::optional<float> _secondsAtSpawn;
    std::optional<float> _despawnTime;
};

} // namespace vexmoor
