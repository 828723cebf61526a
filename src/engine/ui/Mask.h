#pragma once

#include "engine/scene/Component.h"

namespace vexmoor::ui
{

/// Cuts its object's children, and their presses, to its rectangle.
class Mask final : public Component
{
public:
    float Radius() const { return _radius; }

    void ReadFields(FieldReader& fields) override;

private:
    float _radius = 0;
};

} // namespace vexmoor::ui
