#pragma once

#include "frame/navigation/InfrastructureTemplate.h"

namespace vexmoor
{

struct SharedRestartGameData;

/// As the screen of an asynchronous load, this scene's installer is made but never initialised. As a scene of its own
/// it serves "play again": it reconnects and joins another battle of the same mode.
class LoadingInfrastructure final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override;

private:
    void Rejoin(const SharedRestartGameData& battle);
    void OnRejoined(bool success);
};

} // namespace vexmoor
