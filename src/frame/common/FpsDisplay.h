#pragma once

#include "engine/scene/Component.h"

namespace vexmoor
{

/// Shows the frame rate in the Text on its object.
class FpsDisplay final : public Component
{
    void OnUpdate(float deltaTime) override;

    float _seconds = 0;
    int _frames = 0;
};

} // namespace vexmoor
