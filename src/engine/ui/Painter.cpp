#include "engine/ui/Painter.h"

#include "engine/render/Camera.h"
#include "engine/render/Gl.h"
#include "engine/render/Graphics.h"
#include "engine/render/ViewPoint.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasDrawing.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Shapes.h"
#include "engine/ui/UiSystem.h"

#include <fmt/core.h>
#include <glm/ext/matrix_transform.hpp>

#include <map>

namespace vexmoor::ui
{
namespace
{

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
uniform mat4 uToClip;
out vec2 vUv;
out vec4 vColor;
flat out vec4 vShape;
void main()
{
    vUv = aUv;
    vColor = aColor;
    vShape = aShape;
    gl_Position = uToClip * vec4(aPosition, 0.0, 1.0);
})";

// The bias picks the larger of the two nearest mipmaps, which keeps small icons sharp. A rounded shape's coverage comes
// from how far the pixel lies outside its outline (see Shapes.h); a shadow's outline grows and drops as it fades, so
// the pixel looks for the step of it that passes through it.
constexpr std::string_view FragmentShader = R"(
uniform sampler2D uPicture;
in vec2 vUv;
in vec4 vColor;
flat in vec4 vShape;
out vec4 oColor;
#ifndef TEXTURED
float Outside(vec2 point)
{
    vec2 beyond = abs(point) - vShape.xy;
    if (vShape.z <= 0.0)
        return max(beyond.x, beyond.y);
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - vShape.z;
}
float Coverage()
{
    if (vShape.w > 0.0)
    {
        float outside = Outside(vUv);
        return min(clamp(0.5 - outside, 0.0, 1.0), clamp(outside + vShape.w + 0.5, 0.0, 1.0));
    }
    float reach = -vShape.w;
    float share = (Outside(vUv) + 0.5) / reach;
    if (share <= 0.0)
        return 0.0;
    for (int i = 0; i < 5; ++i)
        share = (Outside(vUv + vec2(0.0, SHADOW_DROP * share * reach)) + 0.5) / reach;
    return share < 0.4 ? mix(1.0, 0.35, share / 0.4) : mix(0.35, 0.0, min((share - 0.4) / 0.6, 1.0));
}
#endif
void main()
{
#ifdef TEXTURED
    oColor = vColor * texture(uPicture, vUv, -0.5);
#else
    oColor = vShape.w == 0.0 ? vColor : vColor * Coverage();
#endif
})";

constexpr float LeastZoom = 0.05f;
constexpr float MostZoom = 4;

/// About how many screen pixels a unit of a canvas in the world covers. It changes in steps, so that a moving camera
/// does not have the letters drawn anew in every frame.
float ZoomOf(const Canvas& canvas, const Camera& camera)
{
    const GameObject& object = canvas.Object();
    const Vector3 ahead = camera.Object().Position() +
                          camera.Object().Forward() * Distance(object.Position(), camera.Object().Position());
    const float pixels = camera.WorldToScreenPoint(ahead + camera.Object().Up() * object.WorldScale().y).y -
                         camera.WorldToScreenPoint(ahead).y;
    return pixels > LeastZoom ? std::min(std::exp2(std::round(3 * std::log2(pixels)) / 3), MostZoom) : LeastZoom;
}

bool IsInSight(const Canvas& canvas, const Camera& camera)
{
    Extent extent;
    for (const Vector2& corner : canvas.Place().Bounds.Corners())
        extent.Add(canvas.Object().TransformPoint({corner, 0}));
    return canvas.Faces(camera) && Frustum(camera.WorldToClip()).Touches(extent);
}

} // namespace

struct Painter::Device
{
    struct Sheet
    {
        gl::Texture Copy;
        unsigned Version = 0;
    };

    void Bind(const CoverageSheet& source)
    {
        Sheet& sheet = Sheets[&source];
        // Text drawn earlier in the frame still reads the old copy, and the renderer would finish drawing all of it
        // before it let the copy change; a new texture takes the new letters at once.
        if (std::exchange(sheet.Version, source.Version) != source.Version)
        {
            sheet.Copy = gl::Texture();
            sheet.Copy.UploadCoverage(source.Width, source.Height, source.Pixels);
        }
        sheet.Copy.Bind();
    }

    gl::Shader Plain{VertexShader, FragmentShader, fmt::format("#define SHADOW_DROP {}", ShadowDrop)};
    gl::Shader Textured{VertexShader, FragmentShader, "#define TEXTURED"};
    gl::Geometry Triangles{sizeof(Vertex),
                           {{2, gl::EAttributeType::Float, offsetof(Vertex, Position)},
                            {2, gl::EAttributeType::Float, offsetof(Vertex, Uv)},
                            {4, gl::EAttributeType::Float, offsetof(Vertex, Rgba)},
                            {4, gl::EAttributeType::Float, offsetof(Vertex, Shape)}}};
    std::map<const CoverageSheet*, Sheet> Sheets;
};

Painter::Painter(Engine& engine, UiSystem& ui) : _engine(engine), _ui(ui), _graphics(engine.Get<Graphics>())
{
    _graphics.OnDrawWorld += {this, &Painter::PaintWorld};
    _graphics.OnDrawScreen += {this, &Painter::PaintScreen};
    _graphics.OnDrawLast += {this, &Painter::PaintImmediateGui};
}

Painter::~Painter() = default;

void Painter::PaintWorld(const Camera& camera)
{
    for (const Canvas* canvas : _ui.Canvases())
    {
        if (!canvas->IsInWorld() || !IsInSight(*canvas, camera))
            continue;
        const float zoom = ZoomOf(*canvas, camera);
        PaintList([&] { DrawCanvas(_list, *canvas, zoom); },
                  glm::scale(camera.WorldToClip() * canvas->Object().WorldMatrix(), Vector3(1 / zoom)), true);
    }
}

void Painter::PaintScreen(int firstOrder, int lastOrder)
{
    const auto fill = [&] {
        for (const Canvas* canvas : _ui.Canvases())
            if (!canvas->IsInWorld() && canvas->Order() >= firstOrder && canvas->Order() <= lastOrder)
                DrawCanvas(_list, *canvas);
    };
    PaintList(fill, ScreenToClip(), false);
}

void Painter::PaintImmediateGui()
{
    if (const auto* gui = _engine.Find<ImmediateGui>())
        PaintList([&] { gui->Draw(_list); }, ScreenToClip(), false);
}

Matrix4 Painter::ScreenToClip() const
{
    return glm::scale(glm::translate(Matrix4(1), {-1, -1, 0}), {2.0f / _engine.ScreenSize(), 1});
}

void Painter::PaintList(const std::function<void()>& fill, const Matrix4& toClip, bool testsDepth)
{
    _list.Clear();
    fill();
    if (_ui.GetFonts().ClearIfFull())
    {
        _list.Clear();
        fill();
    }
    if (_list.Batches().empty())
        return;

    if (!_device)
        _device = std::make_unique<Device>();
    _device->Triangles.SetVertices(_list.Vertices());
    _device->Triangles.SetIndices(_list.Indices());
    gl::SetState(gl::EBlend::Premultiplied, testsDepth ? gl::EDepth::Test : gl::EDepth::Ignore, false);
    for (const gl::Shader* shader : {&_device->Plain, &_device->Textured})
    {
        shader->Use();
        shader->Set("uToClip", toClip);
    }
    for (const auto& [paint, firstIndex, indexCount] : _list.Batches())
    {
        (paint == Paint() ? _device->Plain : _device->Textured).Use();
        if (paint.Picture)
            _graphics.Bind(*paint.Picture);
        else if (paint.Sheet)
            _device->Bind(*paint.Sheet);
        _device->Triangles.Draw(firstIndex, indexCount);
    }
    // A canvas in the world hides what lies behind it from the see-through meshes that are drawn after it.
    if (testsDepth)
    {
        gl::SetState(gl::EBlend::None, gl::EDepth::TestAndWrite, false);
        _device->Plain.Use();
        _device->Triangles.Draw(0, _list.Indices().size());
        gl::SetState(gl::EBlend::Premultiplied, gl::EDepth::Test, false);
    }
}

} // namespace vexmoor::ui
