#pragma once

#include <cstdint>
#include <vector>

namespace vexmoor
{

class Atmosphere;
class Billboards;
class Camera;
class Engine;
class MeshRenderer;
class Sun;

/// What is enabled and could be drawn. The components keep it up to date, which is all they cost without a window.
struct Stage
{
    explicit Stage(Engine& /*engine*/) {}

    std::vector<Camera*> Cameras;
    std::vector<Sun*> Suns;
    std::vector<Atmosphere*> Atmospheres;
    std::vector<MeshRenderer*> MovingMeshes;
    std::vector<MeshRenderer*> StaticMeshes;
    std::vector<Billboards*> AllBillboards;
    /// Goes up whenever the static meshes must be merged again.
    std::uint64_t StaticVersion = 1;
};

} // namespace vexmoor
