#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/MeshQueue.h"
#include "engine/render/QuadPainter.h"
#include "engine/render/Shadows.h"
#include "engine/render/SkyDome.h"
#include "engine/render/SunlightSorting.h"

#include <map>

namespace vexmoor
{

class Camera;

/// Draws what a camera sees: shadows, opaque meshes, the sky where nothing covers it, then all that is translucent.
class WorldPainter
{
public:
    explicit WorldPainter(Engine& engine);

    /// Without a camera it only clears.
    void DrawMain(const Camera* camera, const QualityLevel& quality, unsigned framebuffer, glm::ivec2 size);
    /// Over whatever has been drawn.
    void DrawSecond(const Camera& camera);
    size_t TrianglesDrawn() const { return _trianglesDrawn; }

private:
    enum class EShader
    {
        Opaque,
        /// The merged world.
        Merged,
        Translucent,
        Sky,
        Sprite
    };

    /// Takes the frame's view, light and fog; `narrowing` is what the viewport asks of clip x and y.
    void Begin(const Camera& camera, bool withFog, float narrowing);
    size_t DrawOpaque(StaticBatch& batch, float sizePerMetre, bool withShadows);
    /// Draws the merged world, reading the map of moving shadows only on chunks that it reaches, and the static map
    /// only on triangles that it does not light or shade as a whole.
    size_t DrawMerged(StaticBatch& batch, float sizePerMetre, bool withShadows);
    void DrawSky();
    size_t DrawTranslucent();
    /// Compiles it on first use, and gives it the frame's uniforms.
    const gl::Shader& Use(EShader kind, int shadowMaps = 0, ESunlight sunlight = ESunlight::Mixed);

    Engine& _engine;
    const Stage& _stage;
    MeshQueue _meshes;
    QuadPainter _quads;
    SkyDome _sky;
    std::optional<Shadows> _shadows;
    /// Under way from the frame after the static map was drawn.
    std::optional<SunlightSorting> _sunlightSorting;
    std::map<std::tuple<EShader, EFogMode, int, ESunlight>, gl::Shader> _shaders;

    ViewPoint _view;
    Air _air;
    SunLight _sun;
    Vector3 _toSun;
    /// Where the moving map lies this frame; outside it everything is lit as far as moving things go.
    std::optional<Frustum> _movingShadowArea;
    size_t _trianglesDrawn = 0;
};

} // namespace vexmoor
