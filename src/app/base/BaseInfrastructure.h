#pragma once

#include "frame/navigation/InfrastructureTemplate.h"

namespace vexmoor
{

/// The hub's installer.
class BaseInfrastructure final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override;
};

} // namespace vexmoor
