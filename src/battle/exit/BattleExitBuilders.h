#pragma once

#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"
#include "frame/container/SceneService.h"

namespace vexmoor
{

class IPlayer;

/// Tidies the scene before the installer leaves it.
class IGameSceneBuilder
{
public:
    virtual ~IGameSceneBuilder() = default;

    virtual void Build() = 0;
};

/// What a lost link does to a battle that is still on.
class IDisconnectEventBuilder : public virtual IDisposable
{
public:
    virtual void Build(IPlayer& player) = 0;
    /// Hides the battle, tells the player and returns to the login scene.
    virtual void Disconnect() = 0;
};

/// The ping limit, the time a paused battle survives, and the closed room of a slow client.
class INetworkDisconnectBuilder
{
public:
    virtual ~INetworkDisconnectBuilder() = default;

    virtual void Build() = 0;
};

class GameSceneBuilder final : public IGameSceneBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;

private:
    void OnExit();
};

class DisconnectEventBuilder final : public IDisconnectEventBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build(IPlayer& player) override;
    void Disconnect() override;
    void Dispose() override { _player = nullptr; }

private:
    bool ResultsAreOpen() const;
    void ReportDisconnect();
    void HideCharacters();
    void OnPlayerDisposed();

    IPlayer* _player = nullptr;
    /// Read while the room is still joined; a Survival round has not begun while the players wait and fly.
    EGameMode _roomMode = EGameMode::Nothing;
};

class GameNetworkRulesBuilder final : public INetworkDisconnectBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;

private:
    void OnShowAd(bool isShowing);

    float _pauseTimeout = 0;
};

} // namespace vexmoor
