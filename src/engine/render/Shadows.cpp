#include "engine/render/Shadows.h"

#include "engine/render/Shaders.h"
#include "engine/render/StaticBatch.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <bit>
#include <functional>
#include <tuple>
#include <utility>
#include <vector>

namespace vexmoor
{
namespace
{

constexpr float Lowest = -40;
constexpr float Highest = 160;
/// The sine of the lowest sun whose shadows are drawn at their true length.
constexpr float LowestSun = 0.25f;
/// A small scene takes a smaller map rather than texels finer than this, in metres.
constexpr float FinestTexel = 0.04f;
constexpr int SmallestMap = 1024;
constexpr unsigned StaticUnit = 1;
constexpr unsigned MovingUnit = 2;
/// How far the moving map's middle lies ahead of the camera, as a share of its side.
constexpr float Lead = 0.36f;
constexpr float EyeHeight = 2;
/// Against surfaces shading themselves: how many texels a receiver is lifted, and a caster pushed along its slope.
constexpr float LiftTexels = 1.3f;
constexpr float SlopeTexels = 2;
/// The static map comes back from the device in bands of this many rows: a few megabytes at a time.
constexpr int CopiedRows = 128;

/// From a map's clip space to its texture coordinates, inside the clear rim.
Matrix4 ToTexture(const gl::DepthMap& map)
{
    const float half = 0.5f - 1.0f / static_cast<float>(map.Size());
    return glm::scale(glm::translate(Matrix4(1), Vector3(0.5f)), {half, half, 0.5f});
}

void Resize(std::optional<gl::DepthMap>& map, int size)
{
    if (!map || map->Size() != size)
        map.emplace(size);
}

} // namespace

Shadows::Shadows()
    : _caster(shaders::SurfaceVertex, shaders::SurfaceFragment, shaders::Prelude("#define CASTER", 0, 0)),
      _copier(shaders::DepthCopyVertex, shaders::DepthCopyFragment)
{
}

bool Shadows::UpdateStatic(StaticBatch& batch, uint64_t version, Vector3 toSun, float range,
                           const QualityLevel& quality)
{
    const std::tuple wanted(version, toSun, range, quality.StaticShadowSize);
    if (std::exchange(_drawnFor, wanted) == wanted)
        return false;

    const Vector2 slant = Vector2(toSun.x, toSun.z) / std::max(toSun.y, LowestSun);
    _shear = Matrix4({1, 0, 0, 0}, {-slant.x, -slant.y, -1, 0}, {0, 1, 0, 0}, {0, 0, 0, 1});
    _towardsLight = glm::normalize(Vector3(slant.x, 1, slant.y));
    const Extent& casters = batch.CasterBox();
    const Extent box = Extent{glm::clamp(casters.Min, -range, range), glm::clamp(casters.Max, -range, range)};
    const Extent sheared = (casters.IsEmpty() ? Extent{Vector3(0), Vector3(1)} : box).Transformed(_shear);
    _staticArea = {sheared.Center(), std::max(sheared.Size().x, sheared.Size().y) + 1};

    const auto size = static_cast<int>(std::bit_ceil(static_cast<unsigned>(_staticArea.Side / FinestTexel)));
    Resize(_static, std::clamp(size, SmallestMap, quality.StaticShadowSize));
    Draw(*_static, _staticArea, false, [&] { batch.DrawCasters(); });
    return true;
}

StaticShadowLayout Shadows::StaticLayout() const
{
    const int size = _static.value().Size();
    return {size, ToTexture(*_static) * ToClip(_staticArea), LiftTexels * _staticArea.Side / static_cast<float>(size),
            0.5f, std::get<Vector3>(_drawnFor)};
}

int Shadows::StaticBands() const
{
    return (_static.value().Size() + CopiedRows - 1) / CopiedRows;
}

void Shadows::ReadStaticBand(int band, const std::function<void(const StaticShadowBand&)>& look) const
{
    const int size = _static.value().Size();
    const int first = band * CopiedRows;
    const int rows = std::min(size - first, CopiedRows);
    // A depth texture can only be looked at without its comparison, and then only texel by texel.
    _static->Bind(StaticUnit);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_NONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Each pixel of the band holds two texels' depths.
    const glm::ivec2 pixels(size / 2, rows);
    const gl::Target target({.Size = pixels, .Alpha = true});
    std::vector<std::uint8_t> bytes(static_cast<size_t>(size * rows) * 2);
    std::vector<std::uint16_t> depths(static_cast<size_t>(size * rows));
    gl::SetState(gl::EBlend::Opaque, gl::EDepth::Ignore, false);
    _copier.Use();
    _copier.Set("uDepths", static_cast<int>(StaticUnit));
    _copier.Set("uFirstRow", first);
    glBindVertexArray(0);
    gl::DrawInto(target.Id(), pixels);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glReadPixels(0, 0, pixels.x, pixels.y, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    for (size_t texel = 0; texel < depths.size(); ++texel)
        depths[texel] = static_cast<std::uint16_t>(bytes[texel * 2] << 8 | bytes[texel * 2 + 1]);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    look({first, depths});
}

Frustum Shadows::PlaceMoving(const ViewPoint& view, const QualityLevel& quality)
{
    Resize(_moving, quality.MovingShadowSize);
    const Vector3 middle = view.Position - Axis::Up * EyeHeight + view.Forward * quality.MovingShadowArea * Lead;
    // Whole texels only, or the shadows' edges would crawl as the camera moves.
    const float texel = quality.MovingShadowArea / static_cast<float>(quality.MovingShadowSize - 2);
    _movingArea = {glm::round(Vector2(_shear * Vector4(middle, 1)) / texel) * texel, quality.MovingShadowArea};
    return Frustum(ToClip(_movingArea));
}

void Shadows::DrawMoving(const std::function<void()>& drawCasters) const
{
    Draw(_moving.value(), _movingArea, true, drawCasters);
}

void Shadows::Apply(const gl::Shader& shader) const
{
    if (!_static || !_moving)
        return;
    const Matrix4 toStatic = ToTexture(*_static) * ToClip(_staticArea);
    const Matrix4 toMoving = ToTexture(*_moving) * ToClip(_movingArea);
    const float scale = toMoving[0].x / toStatic[0].x;
    shader.Set("uWorldToShadow", toStatic);
    shader.Set("uStaticToMoving", Vector4(scale, scale, Vector2(toMoving[3]) - Vector2(toStatic[3]) * scale));
    shader.Set("uShadowLift", LiftTexels * _staticArea.Side / static_cast<float>(_static->Size()));
    shader.Set("uShadowBlur", Vector3(0.5f, 0.5f, 0) / static_cast<float>(_static->Size()));
    shader.Set("uStaticShadows", static_cast<int>(StaticUnit));
    shader.Set("uMovingShadows", static_cast<int>(MovingUnit));
    _static->Bind(StaticUnit);
    _moving->Bind(MovingUnit);
}

Matrix4 Shadows::ToClip(const Area& area) const
{
    const Vector2 low = area.Center - area.Side / 2;
    const Vector2 high = area.Center + area.Side / 2;
    return glm::orthoLH_NO(low.x, high.x, low.y, high.y, -Highest, -Lowest) * _shear;
}

void Shadows::Draw(const gl::DepthMap& map, const Area& area, bool cull, const std::function<void()>& drawCasters) const
{
    map.BeginDrawing();
    gl::SetState(gl::EBlend::Opaque, gl::EDepth::TestAndWrite, cull);
    _caster.Use();
    _caster.Set("uWorldToClip", ToClip(area));
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(SlopeTexels, 3);
    drawCasters();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace vexmoor
