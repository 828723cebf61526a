/*
 * Takes a picture by building the subject as a set of objects in an engine of its own, running it
 * to the wanted moment, aiming a camera at it and reading the screen back. Take chooses between
 * one picture and a sheet, and both go through TakeOne. Its order matters: objects are shown or
 * hidden before the frames run, vertices are measured after them, and Aim needs those points to
 * frame the subject. The engine is shared by all cells of a sheet, so each set is removed before
 * the next is built.
 */
#include "Studio.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/ViewPoint.h"
#include "engine/scene/ObjectTemplate.h"

namespace vexmoor
{
namespace
{

/// The camera's own angles: it sees a subject's front and right side, from a little above.
constexpr float DefaultYaw = 215;
constexpr float DefaultPitch = 18;
constexpr float FramingFieldOfView = 30;
constexpr float PlayingFieldOfView = 60;
/// For a subject that brings no sun: from above the camera's left shoulder.
constexpr Vector3 KeyLight{45, 35, 0};
constexpr float FrameTime = 1.0f / 60;

// Gives the world position of each vertex that the set's enabled renderers have. A mesh with
// joints is placed by its joint matrices in place of the object's own matrix, so the points follow
// the current pose.
std::vector<Vector3> CornersOf(const GameObject& set)
{
    std::vector<Vector3> points;
    for (MeshRenderer* renderer : set.GetComponentsInChildren<MeshRenderer>())
    {
        if (!renderer->IsEnabled() || !renderer->GetMesh())
            continue;
        const auto joints = renderer->JointMatrices();
        const Matrix4 toWorld = renderer->Object().WorldMatrix();
        for (const MeshVertex& vertex : renderer->GetMesh()->Vertices)
            points.emplace_back((joints.empty() ? toWorld : joints[vertex.Joint]) * Vector4(vertex.Position, 1));
    }
    // A set without a mesh, such as one of particles alone, is framed as a cube of side 2 round
    // the origin.
    if (points.empty())
        points = {Vector3(-1), Vector3(1)};
    return points;
}

/// Draws a light rim round what is opaque, so that a dark subject reads on a dark panel.
Bitmap Outlined(const Bitmap& picture, int width)
{
    constexpr Pixel Rim{236, 242, 250, 255};
    Bitmap outlined = picture;
    for (int y = 0; y < picture.Height; ++y)
        for (int x = 0; x < picture.Width; ++x)
        {
            if (picture.At(x, y).A == 0)
                continue;
            // Transparency is tested in the untouched picture, not in the copy, or the rim would
            // grow from its own pixels. With a width of 2, the pixel 2 to the side is filled (4 <=
            // 4) but the one 2 to the side and 1 down is not (5 > 4). A width of 0 changes
            // nothing, as it reaches only the opaque pixel itself.
            for (int v = std::max(y - width, 0); v <= std::min(y + width, picture.Height - 1); ++v)
                for (int u = std::max(x - width, 0); u <= std::min(x + width, picture.Width - 1); ++u)
                    if (picture.At(u, v).A == 0 && (u - x) * (u - x) + (v - y) * (v - y) <= width * width)
                        outlined.At(u, v) = Rim;
        }
    return outlined;
}

// The box is aligned to the axes after the turn. Frame passes the inverse of the camera's rotation
// to get a box in the camera's axes, whose centre must be turned back to be a world position.
Extent ExtentOf(std::span<const Vector3> points, Quaternion turn = {})
{
    Extent extent;
    for (const Vector3& point : points)
        extent.Add(turn * point);
    return extent;
}

} // namespace

Studio::Studio(Resources& resources, Shot shot)
    : _shot(std::move(shot)), _engine(resources, {.IgnoreUnknownComponents = true})
{
    // The parameter has been moved from by now, so the body reads the member. The name must be one
    // of the levels, which ReadJson has checked.
    const auto level = std::ranges::find(QualityLevels, _shot.Quality, &QualityLevel::Name);
    _engine.Get<Graphics>().SetQuality(static_cast<int>(level - QualityLevels.begin()));
    resources.Override("Studio/Ground.mesh", "cylinder 1 0.0001 sides=48 color=White");
}

Bitmap Studio::Take()
{
    // The trailing slash alone marks a folder. Meshes are listed only when the folder has no
    // templates, so a sheet never mixes the two.
    if (_shot.Subject.IsString() && _shot.Subject.AsString().ends_with('/'))
    {
        for (const std::string_view extension : {ObjectTemplate::Extension, Mesh::Extension})
            if (const auto paths = _engine.GetResources().List(_shot.Subject.AsString(), extension); !paths.empty())
                return TakeSheet(paths);
        throw DataError(_shot.Subject.AsString() + ": there is no template or mesh in it");
    }
    return TakeOne(_shot.Subject, _shot.Size);
}

size_t Studio::TrianglesDrawn()
{
    return _engine.Get<Graphics>().TrianglesDrawn();
}

Bitmap Studio::TakeSheet(const std::vector<std::string>& paths)
{
    const int count = static_cast<int>(paths.size());
    // The grid is as near to square as the count allows, with the rows rounded up: 7 paths give 3
    // columns and 3 rows. On 1280x720 a cell is then 426x240, and the 2 pixel columns left over at
    // the right are not written.
    const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
    const glm::ivec2 size(_shot.Size);
    const glm::ivec2 cell = size / glm::ivec2(columns, (count + columns - 1) / columns);
    Bitmap sheet(size.x, size.y);
    for (int i = 0; const std::string& path : paths)
    {
        const Bitmap picture = TakeOne(path, cell);
        // This relies on the picture being exactly one cell in size, which TakeOne ensures by
        // reducing its enlarged screen again.
        for (int y = 0; y < cell.y; ++y)
            std::copy_n(&picture.At(0, y), cell.x, &sheet.At(i % columns * cell.x, i / columns * cell.y + y));
        fmt::print("row {}, column {}: {} ({} triangles)\n", i / columns + 1, i % columns + 1, path, TrianglesDrawn());
        ++i;
    }
    return sheet;
}

Bitmap Studio::TakeOne(const Json& subject, glm::ivec2 size)
{
    // Everything is drawn larger by the oversampling, and the reduction at the end brings it back
    // to the size asked for.
    _engine.SetScreenSize(size * _shot.Oversampling);
    GameObject& set = _engine.CreateObject("Set");
    set.AddComponent<StaticGeometry>();
    _engine.Instantiate(TemplateOf(subject), &set);
    Dress(set);
    // At least one frame runs even at time 0; a time of 0.2 gives 12.
    for (int frames = std::max(RoundToInt(_shot.Time / FrameTime), 1); frames > 0; --frames)
        _engine.RunFrame(FrameTime);

    const std::vector<Vector3> points = CornersOf(set);
    Aim(set, points);
    if (_shot.Ground)
    {
        // The ground comes after the points are taken and the camera is aimed, so its great width
        // does not affect the framing. It lies at height 0, or lower if the subject reaches below
        // that: a lowest point of -0.5 puts it at -0.5, one of 2 leaves it at 0.
        const Extent box = ExtentOf(points);
        GameObject& ground = _engine.CreateObject("Ground", &set);
        ground.SetPosition({box.Center().x, std::min(box.Min.y, 0.0f), box.Center().z});
        ground.SetLocalScale(Vector3(std::max(box.Radius() * 3, 100.0f)));
        auto& renderer = ground.AddComponent<MeshRenderer>();
        renderer.SetMesh(&_engine.GetResources().Require<Mesh>("Studio/Ground"));
        renderer.SetColor(*_shot.Ground);
    }

    const Bitmap picture = _engine.Get<Graphics>().Screenshot(true);
    // The set also holds the ground and any camera or sun that Aim added, none of which may remain
    // for the next cell of a sheet.
    set.Destroy();
    _engine.RunFrame(FrameTime);
    // The rim is drawn on the enlarged picture, so its width is enlarged too: an outline of 2 at
    // an oversampling of 2 is drawn 4 wide.
    return Outlined(picture, _shot.Outline * _shot.Oversampling).Reduced(_shot.Oversampling);
}

const ObjectTemplate& Studio::TemplateOf(const Json& subject)
{
    Resources& resources = _engine.GetResources();
    Json tree = subject;
    if (subject.IsString())
    {
        const std::string& path = subject.AsString();
        // A template wins over a mesh of the same path. When there is neither, the template is
        // still the one required, so the failure is reported for it.
        if (resources.ReadFile(path + ".json") || !resources.Load<Mesh>(path))
            return resources.Require<ObjectTemplate>(path);
        tree = Json::Object{{"MeshRenderer", Json::Object{{"mesh", subject}}}};
    }
    // The counter gives each written template a path of its own, so a later subject does not
    // replace an earlier one.
    const std::string path = fmt::format("Studio/Subject{}", ++_writtenTemplates);
    resources.Override(path + ".json", tree.Dump());
    return resources.Require<ObjectTemplate>(path);
}

void Studio::Dress(GameObject& set)
{
    // Hiding goes first, so a name in both lists ends up shown.
    for (const bool shown : {false, true})
        for (const std::string& name : shown ? _shot.Show : _shot.Hide)
            if (GameObject* object = set.Find(name))
                object->SetActive(shown);
            else
                throw DataError(fmt::format("there is no object \"{}\" to show or hide", name));
    if (_shot.Time > 0)
        for (ParticleEffect* effect : set.GetComponentsInChildren<ParticleEffect>())
            effect->Play();
}

void Studio::Aim(GameObject& set, std::span<const Vector3> points)
{
    Camera* camera = Camera::Main(_engine);
    // A camera that the subject brings keeps its view unless one of these five is given; a field
    // of view, roll or margin alone does not count.
    const bool keepsOwnView = camera && !_shot.From && !_shot.Target && !_shot.Yaw && !_shot.Pitch && !_shot.Span;
    if (!camera)
        camera = &_engine.CreateObject("Camera", &set).AddComponent<Camera>();
    GameObject& eye = camera->Object();
    if (_shot.Background)
        camera->SetClearColor(_shot.Background);

    // When standing at a given place, the target is applied after the angles and so decides where
    // the camera looks.
    if (_shot.From)
    {
        camera->SetFieldOfView(_shot.FieldOfView.value_or(PlayingFieldOfView));
        eye.SetPosition(*_shot.From);
        eye.SetEulerAngles({_shot.Pitch.value_or(0), _shot.Yaw.value_or(0), _shot.Roll});
        if (_shot.Target)
            eye.LookAt(*_shot.Target);
    }
    else if (!keepsOwnView)
        Frame(*camera, points);

    // A sun is added only if there is none, and then only when one is asked for or the subject is
    // framed. The eye must already be turned, because the light follows its yaw: at 215 the sun's
    // yaw is 35 + 215 = 250.
    if (!Sun::Main(_engine) && (_shot.Sun || (!_shot.From && !keepsOwnView)))
        _engine.CreateObject("Sun", &set)
            .AddComponent<Sun>()
            .Object()
            .SetEulerAngles(KeyLight + Vector3(0, eye.EulerAngles().y, 0));
    if (_shot.Sun)
        Sun::Main(_engine)->Object().SetEulerAngles(*_shot.Sun);
}

void Studio::Frame(Camera& camera, std::span<const Vector3> points)
{
    const Quaternion rotation =
        FromEuler({_shot.Pitch.value_or(DefaultPitch), _shot.Yaw.value_or(DefaultYaw), _shot.Roll});
    // Measured in the camera's axes, the box has its z along the line of sight, so its depth can
    // serve for the distances below.
    const Extent box = ExtentOf(points, Inverse(rotation));
    const Vector3 target = _shot.Target.value_or(rotation * box.Center());
    const float fieldOfView = _shot.FieldOfView.value_or(FramingFieldOfView);
    const float slope = std::tan(glm::radians(fieldOfView) / 2);
    const float aspect = _engine.ScreenSize().x / _engine.ScreenSize().y;

    // Half the height that the picture must have at the target for every point to be in it.
    float half = 0;
    for (const Vector3& point : points)
    {
        // A point nearer than the target (negative z) needs a larger picture, a farther one a
        // smaller. At a field of view of 30 the slope is about 0.268; a point 1 up and 1 nearer,
        // with a margin of 0.06, needs 1.06 + 0.268 = 1.328. The camera then stands about 4.96
        // away, and at the point's depth of 3.96 the half height is just 1.06.
        const Vector3 seen = Inverse(rotation) * (point - target);
        half =
            std::max(half, std::max(std::abs(seen.x) / aspect, std::abs(seen.y)) * (1 + _shot.Margin) - seen.z * slope);
    }
    // A span is the whole height at the target and replaces the measured one, margin included.
    half = _shot.Span ? *_shot.Span / 2 : half;

    const float depth = box.Size().z + Distance(target, rotation * box.Center()) + 1;
    // Without perspective the slope is 0 and cannot be divided by. Distance then has no effect on
    // size, so the camera just stands clear of the box, and the flat height sets the scale.
    const float distance = fieldOfView > 0 ? half / slope : depth;
    camera.Object().SetPosition(target - rotation * Axis::Forward * distance);
    camera.Object().SetRotation(rotation);
    camera.SetFieldOfView(fieldOfView);
    camera.SetFlatHeight(fieldOfView > 0 ? std::nullopt : std::optional(half * 2));
    camera.SetNearClip(distance / 20);
    // The camera's former reach is added on top, so that scenery behind the subject is not cut off
    // by the move back.
    camera.SetFarClip(distance + depth + camera.FarClip());
    Atmosphere::Of(_engine).Settings.Fog = false;
}

} // namespace vexmoor
