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
    /// The lobby unhooks its services before its routines are stopped and its mediator emptied.
    LobbyInfrastructure(Engine& engine, ISharedContainer& sharedContainer);

    void Initialization() override;

private:
    void BindServices();
    void BindViews(const LobbySceneObjectStorage& objects);
    void LoadData();
    void InitializeServices(const LobbySceneObjectStorage& objects);
    void BuildScene(const LobbySceneObjectStorage& objects);
    void RegisterForFrames();
    void DisposeServices() override;
};

} // namespace vexmoor
