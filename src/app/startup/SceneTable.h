/*
 * Describes a scene as data: its type and a plain function that makes its installer.
 */
#pragma once

#include "frame/common/GameEnums.h"

#include <memory>
#include <vector>

namespace vexmoor
{

class Engine;
class InfrastructureTemplate;
class SharedContainer;

struct SceneRow
{
    using Factory = std::unique_ptr<InfrastructureTemplate> (*)(Engine&, SharedContainer&);

    // Installer must derive from InfrastructureTemplate and be constructible from these two
    // references. The lambda captures nothing and names its return type, as it has to convert to
    // Factory.
    template <class Installer> static SceneRow Of(ESceneType scene)
    {
        return {scene, [](Engine& engine, SharedContainer& shared) -> std::unique_ptr<InfrastructureTemplate> {
                    return std::make_unique<Installer>(engine, shared);
                }};
    }

    ESceneType Type;
    Factory MakeInstaller;
};

/// Each scene of the game with its installer.
std::vector<SceneRow> GameSceneTable();

} // namespace vexmoor
