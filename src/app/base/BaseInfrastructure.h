#pragma once

#include "frame/navigation/InfrastructureTemplate.h"

namespace vexmoor
{

class BaseSceneObjectStorage;
class IPlayer;

/// The hub's installer. It only builds and cleans up: the hub's features decide when to leave it.
class BaseInfrastructure final : public InfrastructureTemplate
{
public:
    using InfrastructureTemplate::InfrastructureTemplate;

    /// An exception leaves the hub half built.
    void Initialization() override;

private:
    // The phases, in their order. The first two have files of their own.
    void BindServices();
    void JoinViews(const BaseSceneObjectStorage& objects);
    void LoadData();
    IPlayer& CreatePlayer();
    void InitializeServices(IPlayer& player, const BaseSceneObjectStorage& objects);
    void RunBuilders(IPlayer& player, const BaseSceneObjectStorage& objects);
    void StartIntro(IPlayer& player);
    void RegisterForFrames();

    void DisposeServices() override;
};

} // namespace vexmoor
