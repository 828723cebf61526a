#pragma once

// Small builders that wire one feature of a battle scene each to the profile or the local player.

#include "frame/common/IDisposable.h"
#include "frame/container/SceneService.h"

#include <string>

namespace vexmoor
{

class IPlayer;

/// A scene's sound sources and music, at the profile's volumes, which it follows.
class IAudioControllerBuilder : public virtual IDisposable
{
public:
    virtual void Build() = 0;
};

/// Counts the local player's kills and deaths in the profile.
class IPlayerKillsAndDeathsSaver : public virtual IDisposable
{
public:
    virtual void Build(IPlayer& player) = 0;
};

class AudioControllerBuilder final : public IAudioControllerBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;
    void Dispose() override;

private:
    void ApplyVolumes();
};

class PlayerKillsAndDeathsSaver final : public IPlayerKillsAndDeathsSaver, public SceneService
{
public:
    using SceneService::SceneService;

    void Build(IPlayer& player) override;
    void Dispose() override;
};

} // namespace vexmoor
