#pragma once

#include "frame/navigation/InfrastructureTemplate.h"

namespace vexmoor
{

/// Connects to the realtime service, for as long as that takes, and then loads the hub.
class LoginInfrastructure final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override;

private:
    void MatchDisplayRate();
    void SetUpAudio();
};

} // namespace vexmoor
