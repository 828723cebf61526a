#pragma once

// Two shadow maps: one of all static geometry, drawn once for a scene, and a small one of what moves near the camera,
// drawn every frame. Both look straight down on a world that is sheared along the sun's rays. So their texels lie
// square on the ground, none is wasted on a slanted view, and depth is simply height, the same in both.

#include "engine/render/Gl.h"
#include "engine/render/Quality.h"
#include "engine/render/Sunlight.h"
#include "engine/render/ViewPoint.h"

#include <functional>
#include <optional>

namespace vexmoor
{

class StaticBatch;

class Shadows
{
public:
    Shadows();

    /// Draws the static map again if the batch's version, the sun or the quality has changed, and tells if it did.
    bool UpdateStatic(StaticBatch& batch, uint64_t version, Vector3 toSun, float range, const QualityLevel& quality);
    /// Where the static map lies, once it has been drawn.
    StaticShadowLayout StaticLayout() const;
    /// How many bands of rows the static map comes back from the device in.
    int StaticBands() const;
    /// Reads one band of the static map back from the device, gone once `look` has seen it: slow, for a few frames
    /// after the map has been drawn.
    void ReadStaticBand(int band, const std::function<void(const StaticShadowBand&)>& look) const;
    /// Lays the moving map before the camera, and gives the space whose casters it holds.
    Frustum PlaceMoving(const ViewPoint& view, const QualityLevel& quality);
    /// The way along which the maps see the world, towards the light.
    Vector3 TowardsLight() const { return _towardsLight; }
    /// Calls `drawCasters` with the moving map as the target.
    void DrawMoving(const std::function<void()>& drawCasters) const;
    /// Binds the maps and sets their uniforms in the shader in use.
    void Apply(const gl::Shader& shader) const;

private:
    /// A square on the sheared ground.
    struct Area
    {
        Vector2 Center;
        float Side = 1;
    };

    Matrix4 ToClip(const Area& area) const;
    void Draw(const gl::DepthMap& map, const Area& area, bool cull, const std::function<void()>& drawCasters) const;

    gl::Shader _caster;
    gl::Shader _copier;
    std::optional<gl::DepthMap> _static;
    std::optional<gl::DepthMap> _moving;
    Area _staticArea;
    Area _movingArea;
    Matrix4 _shear{1};
    Vector3 _towardsLight{0, 1, 0};
    std::tuple<uint64_t, Vector3, float, int> _drawnFor;
};

} // namespace vexmoor
