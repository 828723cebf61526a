#pragma once

// Builders of the HUD's battle features: the maps, the players-table tabs and the results. Each touches only the
// features that the scene has.

#include "frame/common/IDisposable.h"
#include "frame/container/SceneService.h"
#include "hud/tabs/ITabMenuController.h"

namespace vexmoor
{

class IPlayer;

/// Points the radar and the full-screen map at the local player and the map's corners.
class IMapBuilder
{
public:
    virtual ~IMapBuilder() = default;

    virtual void Build(IPlayer& player, Vector3 northEast, Vector3 southWest) = 0;
};

/// Refreshes a tab of the players-table window when it is chosen.
class ITabMenuBuilder
{
public:
    virtual ~ITabMenuBuilder() = default;

    virtual void Build() = 0;
};

/// Counts the battle as won or lost, and offers the double reward, when the results open.
class IBattleResultsBuilder : public virtual IDisposable
{
public:
    virtual void Build() = 0;
};

class MapBuilder final : public IMapBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build(IPlayer& player, Vector3 northEast, Vector3 southWest) override;
};

class TabMenuBuilder final : public ITabMenuBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;

private:
    void OnChangeTab(EGameTabType tab);
};

class BattleResultsBuilder final : public IBattleResultsBuilder, public SceneService
{
public:
    using SceneService::SceneService;

    void Build() override;
    void Dispose() override;

private:
    void OnOpen(bool isWinned);
};

} // namespace vexmoor
