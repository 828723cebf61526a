#pragma once

#include "frame/navigation/InfrastructureTemplate.h"

#include <string_view>

namespace vexmoor
{

class GameSceneObjectStorage;
class IGameModeState;
class IPlayer;
class SharedContainer;

/// The installer of both battle scenes. They differ only in their level, and in the room's mode.
class GameInfrastructure final : public InfrastructureTemplate
{
public:
    GameInfrastructure(Engine& engine, SharedContainer& sharedContainer);

    /// Any exception is logged, and sends the player back to the login scene.
    void Initialization() override;

private:
    // The phases, in their order. The first two have files of their own.
    void BindServices();
    void JoinViews(const GameSceneObjectStorage& objects);
    void LoadData();
    IPlayer& CreateSceneObjects();
    void RunBuilders(IPlayer& player, const GameSceneObjectStorage& objects);
    void InitializeServices(IPlayer& player);
    void StartBattle(IPlayer& player);
    void StartAnalytics(IPlayer& player);
    void RegisterForFrames();

    void OnExit();
    void LoadNextScene();
    void ReturnToLogin(std::string_view message);
    void DisposeServices() override;

    SharedContainer& _sharedContainer;
    IGameModeState* _currentGameModeState = nullptr;
};

} // namespace vexmoor
