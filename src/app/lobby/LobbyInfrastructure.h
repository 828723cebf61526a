#pragma once

#include "frame/navigation/InfrastructureTemplate.h"

namespace vexmoor
{

class LobbySceneObjectStorage;

/// The installer of the room-list lobby: its windows, its rooms and its connection. Nothing in play leads here; the
/// developer option `--start lobby` does.
class LobbyInfrastructure final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    void Initialization() override;

private:
    void BindServices();
    void BindViews(const LobbySceneObjectStorage& objects);
    void LoadData();
    void InitializeServices(const LobbySceneObjectStorage& objects);
    void BuildScene(const LobbySceneObjectStorage& objects);
    void DisposeServices() override;
};

} // namespace vexmoor
