#include "engine/render/WorldPainter.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shaders.h"
#include "engine/render/Stage.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{
namespace
{

constexpr Vector3 DefaultSunAngles{46, 305, 0};
/// Light is linear here: a surface in the shade gets the sky's or the ground's, and one in the sun that as well.
constexpr float SunStrength = 0.82f;
constexpr float SkyStrength = 0.6f;
constexpr float SkyTintShare = 0.36f;
constexpr Vector3 GroundBounce{0.48f, 0.45f, 0.4f};
/// How much of the light in the shade goes with the sun's colour, so that a dusk is dusk everywhere.
constexpr float SunShareOfShade = 0.45f;
/// For each mode, the argument of the shader's fog function at which under 2% of a surface's colour is left.
constexpr std::array FullFog{1.0f, 4.0f, 2.0f};
/// How far a surface's reading of the shadow maps may stray from the surface, in metres.
constexpr float MovingShadowMargin = 1;
/// The world is drawn into a viewport that reaches this many screens past each edge of its own.
constexpr int ClipMargin = 1;

Vector3 Rgb(Color color)
{
    return {color.R, color.G, color.B};
}

Vector3 Linear(Color color)
{
    return Rgb(color) * Rgb(color);
}

Vector4 FogPlane(const Air& air, const ViewPoint& view)
{
    if (!air.Fog)
        return {};
    const float start = air.FogMode == EFogMode::Linear ? air.FogStart : 0;
    const float perMetre = FullFog[static_cast<size_t>(air.FogMode)] / std::max(air.FogEnd - start, 0.01f);
    return Vector4(view.Forward, -Dot(view.Forward, view.Position) - start) * perMetre;
}

void SetSurface(const gl::Shader& shader, const Material& look, gl::EBlend blend)
{
    shader.Set("uSurface", Vector4(look.Unlit, look.TwoSided, !look.Additive, look.Fogged));
    gl::SetState(blend, blend == gl::EBlend::Opaque ? gl::EDepth::TestAndWrite : gl::EDepth::Test, !look.TwoSided);
}

} // namespace

WorldPainter::WorldPainter(Engine& engine) : _engine(engine), _stage(engine.Get<Stage>()) {}

void WorldPainter::DrawMain(const Camera* camera, const QualityLevel& quality, unsigned framebuffer, glm::ivec2 size)
{
    StaticBatch& batch = _meshes.UpdateStatic(_stage);
    if (!camera)
    {
        gl::DrawInto(framebuffer, size);
        gl::ClearColor({0, 0, 0, 1});
        _trianglesDrawn = 0;
        return;
    }

    Begin(*camera, true, gl::Narrowing(size, ClipMargin));
    const float viewHeight = camera->FlatHeight() ? 0 : 2 * std::tan(glm::radians(camera->FieldOfView()) / 2);
    const float sizePerMetre = viewHeight * quality.SmallestDetail;
    const bool hasMeshes = !_stage.StaticMeshes.empty() || !_stage.MovingMeshes.empty();
    if (quality.StaticShadowSize > 0 && hasMeshes)
    {
        Shadows& shadows = _shadows ? *_shadows : _shadows.emplace();
        if (shadows.UpdateStatic(batch, _stage.StaticVersion, _toSun, _sun.ShadowRange, quality))
        {
            batch.SortBySunlight({});
            _sunlightSorting.emplace();
        }
        else if (_sunlightSorting && _sunlightSorting->Step(batch, shadows))
            _sunlightSorting.reset();
        _movingShadowArea = shadows.PlaceMoving(_view, quality);
        const MeshQueue::Casting casting{*_movingShadowArea, shadows.TowardsLight()};
        _meshes.Gather(_stage, _view, sizePerMetre, &casting);
        shadows.DrawMoving([&] { _meshes.Submit(_meshes.Casters, [](const auto&) {}); });
    }
    else
    {
        // Without shadows, one draw of each chunk is cheaper than one for each kind of sunlight.
        _shadows.reset();
        _sunlightSorting.reset();
        batch.SortBySunlight({});
        _movingShadowArea.reset();
        _meshes.Gather(_stage, _view, sizePerMetre, nullptr);
    }

    gl::DrawInto(framebuffer, size, ClipMargin);
    const Color background = camera->ClearColor().value_or(_air.FogColor);
    gl::ClearColor(Vector4(Rgb(background), 1) * background.A);
    gl::ClearDepth();
    _trianglesDrawn = DrawOpaque(batch, sizePerMetre, _shadows.has_value());
    if (!camera->ClearColor() && !camera->FlatHeight())
        DrawSky();
    // Canvases in the world are placed by the camera's own clip matrix.
    gl::DrawInto(framebuffer, size);
    _engine.Get<Graphics>().OnDrawWorld(*camera);
    gl::DrawInto(framebuffer, size, ClipMargin);
    _trianglesDrawn += DrawTranslucent();
}

void WorldPainter::DrawSecond(const Camera& camera)
{
    Begin(camera, false, 1);
    _meshes.Gather(_stage, _view, 0, nullptr);
    // A backdrop covers what the screen holds so far; without one, the camera draws over it.
    if (const auto backdrop = camera.ClearColor())
        gl::ClearColor(Vector4(Rgb(*backdrop), 1));
    gl::ClearDepth();
    DrawOpaque(_meshes.UpdateStatic(_stage), 0, false);
    DrawTranslucent();
}

void WorldPainter::Begin(const Camera& camera, bool withFog, float narrowing)
{
    const GameObject& eye = camera.Object();
    const Matrix4 worldToClip = camera.WorldToClip();
    _view = {glm::scale(Matrix4(1), {narrowing, narrowing, 1}) * worldToClip,
             Frustum(worldToClip),
             eye.Position(),
             eye.Right(),
             eye.Up(),
             eye.Forward(),
             camera.Layers(),
             camera.FlatHeight().has_value()};
    _air = _stage.Atmospheres.empty() ? Air() : _stage.Atmospheres.front()->Settings;
    _air.Fog = _air.Fog && withFog;
    const Sun* sun = Sun::Main(_engine);
    _sun = sun ? sun->Light : SunLight();
    _toSun = (sun ? sun->Object().Rotation() : FromEuler(DefaultSunAngles)) * -Axis::Forward;
}

size_t WorldPainter::DrawOpaque(StaticBatch& batch, float sizePerMetre, bool withShadows)
{
    // Small things first: they are mostly the nearest, and what they hide is not shaded.
    const auto firstLarge = std::ranges::find(_meshes.Opaque, true, &MeshQueue::Draw::IsLarge);
    const gl::Shader* shader = &Use(EShader::Opaque, withShadows ? 1 : 0);
    const auto prepare = [&](const MeshQueue::Draw& draw) { SetSurface(*shader, *draw.Look, gl::EBlend::Opaque); };
    size_t triangles = _meshes.Submit({_meshes.Opaque.begin(), firstLarge}, prepare);
    // The renderer's threads draw the moving shadows and the nearest things while this one works through the merged
    // world's vertices, which take it longest.
    gl::SendOff();

    triangles += DrawMerged(batch, sizePerMetre, withShadows);
    shader = &Use(EShader::Opaque, withShadows ? 2 : 0);
    return triangles + _meshes.Submit({firstLarge, _meshes.Opaque.end()}, prepare);
}

size_t WorldPainter::DrawMerged(StaticBatch& batch, float sizePerMetre, bool withShadows)
{
    ViewPoint clearView = _view;
    if (_air.Fog)
        clearView.Visible.EndAt(_view.Position + _view.Forward * _air.FogEnd, _view.Forward);
    const auto ready = [&](int shadowMaps, ESunlight sunlight) {
        const gl::Shader& shader = Use(EShader::Merged, shadowMaps, sunlight);
        SetSurface(shader, {}, gl::EBlend::Opaque);
        return &shader;
    };
    if (!withShadows || !_movingShadowArea)
    {
        ready(withShadows ? 1 : 0, ESunlight::Mixed);
        return batch.Draw(clearView, sizePerMetre);
    }

    // A shadow map costs every pixel a reading, and most of the world lies beyond the small map of what moves. Each
    // kind of sunlight, and whether the moving map reaches, has its shader.
    const gl::Shader* inShade = ready(0, ESunlight::InShade);
    const std::array<std::array<const gl::Shader*, 2>, SunlightKinds> shaders{{
        {inShade, inShade},
        {ready(0, ESunlight::Mixed), ready(2, ESunlight::InSun)},
        {ready(1, ESunlight::Mixed), ready(2, ESunlight::Mixed)},
    }};
    return batch.Draw(clearView, sizePerMetre, [&](const Extent& box, ESunlight sunlight) -> const gl::Shader& {
        // Receivers are lifted off their surface before they look into the maps.
        const Extent reach{box.Min - MovingShadowMargin, box.Max + MovingShadowMargin};
        return *shaders[static_cast<size_t>(sunlight)][_movingShadowArea->Touches(reach) ? 1 : 0];
    });
}

void WorldPainter::DrawSky()
{
    const gl::Shader& shader = Use(EShader::Sky);
    shader.Set("uSkyColor", Rgb(_air.SkyColor));
    shader.Set("uSunColor", Rgb(_sun.Tint));
    gl::SetState(gl::EBlend::Opaque, gl::EDepth::Test, false);
    _sky.Draw(_toSun, _air.Clouds);
}

size_t WorldPainter::DrawTranslucent()
{
    // The blank has the driver compile the shader with the scene's first frame, not in the middle of a fight.
    _meshes.Translucent.push_back(_meshes.Blank());
    const gl::Shader& shader = Use(EShader::Translucent);
    const size_t triangles = _meshes.Submit(_meshes.Translucent, [&](const MeshQueue::Draw& draw) {
        SetSurface(shader, *draw.Look, gl::EBlend::Premultiplied);
    });
    Use(EShader::Sprite);
    _quads.Draw(_stage, _view, _engine.Get<Graphics>());
    return triangles - 1;
}

const gl::Shader& WorldPainter::Use(EShader kind, int shadowMaps, ESunlight sunlight)
{
    const std::tuple key(kind, _air.FogMode, shadowMaps, sunlight);
    if (!_shaders.contains(key))
    {
        using namespace shaders;
        constexpr std::array Vertex{shaders::SurfaceVertex, shaders::SurfaceVertex, shaders::SurfaceVertex, SkyVertex,
                                    SpriteVertex};
        constexpr std::array Fragment{SurfaceFragment, SurfaceFragment, SurfaceFragment, SkyFragment, SpriteFragment};
        constexpr std::array Kind{"", "#define WORLD_SPACE\n", "#define TRANSLUCENT\n", "", ""};
        constexpr std::array Sunlight{"#define IN_SHADE\n", "#define IN_SUN\n", ""};
        const std::string defines =
            fmt::format("{}{}", Kind[static_cast<size_t>(kind)], Sunlight[static_cast<size_t>(sunlight)]);
        const std::string prelude = Prelude(defines, static_cast<int>(_air.FogMode), shadowMaps);
        _shaders.try_emplace(key, Vertex[static_cast<size_t>(kind)], Fragment[static_cast<size_t>(kind)], prelude);
    }

    const gl::Shader& shader = _shaders.at(key);
    const Vector3 shade = glm::mix(Vector3(1), Linear(_sun.Tint), SunShareOfShade) * _air.Ambient;
    shader.Use();
    shader.Set("uWorldToClip", _view.WorldToClip);
    shader.Set("uEye", _view.Position);
    shader.Set("uFogPlane", FogPlane(_air, _view));
    shader.Set("uFogColor", Rgb(_air.FogColor));
    shader.Set("uToSun", _toSun);
    shader.Set("uSunLight", Linear(_sun.Tint) * _sun.Intensity * SunStrength);
    shader.Set("uSkyLight", glm::mix(Vector3(1), Linear(_air.SkyColor), SkyTintShare) * shade * SkyStrength);
    shader.Set("uGroundLight", GroundBounce * shade);
    if (_shadows && shadowMaps > 0)
        _shadows->Apply(shader);
    return shader;
}

} // namespace vexmoor
