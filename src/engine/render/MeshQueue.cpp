/*
 * Sorts a frame's mesh renderers into draws and hands them to the device in instanced runs.
 * UpdateStatic rebuilds the merged batch and the list of static renderers that it cannot fully
 * hold. Gather then passes those and the moving ones through Add, which culls, picks a coarse
 * copy, drops small pieces and splits the rest into shadow, solid and translucent runs. Jointed
 * meshes are posed into one shared stream, which Gather uploads before Submit draws from it. Draws
 * point into the mesh table, that stream and the renderers' materials, so they last only until the
 * next Gather.
 */
#include "engine/render/MeshQueue.h"

#include "engine/geometry/Mesh.h"
#include "engine/render/CoarseCopy.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Stage.h"
#include "engine/scene/GameObject.h"

#include <GLES3/gl3.h>

namespace vexmoor
{
namespace
{

constexpr float LargeRadius = 4;
/// Smaller pieces add nothing to a shadow, in metres.
constexpr float SmallestCaster = 0.15f;
/// What moves matters to the game, so its main pieces stay until they are this much smaller than other detail.
constexpr float MovingCoreShare = 0.12f;
/// How far joints may carry a mesh beyond its resting reach, in metres.
constexpr float JointSlack = 1;
constexpr std::array<Vector4, 4> Unmoved{Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0), Vector4(0, 0, 1, 0), Vector4(1)};
// Must equal the number of attributes in a SurfaceVertex geometry, because DrawInstances places
// its rows right after those.
constexpr GLuint FirstInstanceLocation = 3;

Vector4 TintOf(const MeshRenderer& renderer)
{
    const Color tint = renderer.GetColor() * (renderer.GetMaterial() ? renderer.GetMaterial()->Tint : Color::White());
    return {tint.R, tint.G, tint.B, tint.A};
}

// Tint and matrix are left out because they travel in the instance rows: draws that differ only
// there can share one call.
auto BatchKey(const MeshQueue::Draw& draw)
{
    return std::tuple(draw.IsLarge, draw.Look, draw.Geometry, draw.FirstIndex, draw.IndexCount);
}

} // namespace

MeshQueue::MeshQueue()
{
    // Merged geometry has no instance rows, and reads these instead.
    for (GLuint location = FirstInstanceLocation; const Vector4& row : Unmoved)
        glVertexAttrib4fv(location++, &row.x);
}

// Call it before Gather: _leftOver holds plain pointers, and a static renderer that is disabled
// raises the version that gets them replaced here.
StaticBatch& MeshQueue::UpdateStatic(const Stage& stage)
{
    if (_batch && _batchVersion == stage.StaticVersion)
        return *_batch;
    _batchVersion = stage.StaticVersion;
    _leftOver.clear();
    std::vector<StaticBatch::Item> items;
    for (MeshRenderer* renderer : stage.StaticMeshes)
    {
        if (!renderer->GetMesh())
            continue;
        // The items keep this address while later meshes are added, which works because an
        // unordered_map never moves its elements.
        const DetailMesh& mesh = EntryOf(*renderer->GetMesh()).Detail;
        const Vector4 tint = TintOf(*renderer);
        // An item carries the tint but no other setting of the material, so only an opaque, plain
        // look can merge.
        const bool merges = tint.a >= 1 && (!renderer->GetMaterial() || renderer->GetMaterial()->IsPlain());
        const GameObject& object = renderer->Object();
        if (merges)
            items.push_back({&mesh, object.WorldMatrix(), tint, object.Layer(), renderer->CastsShadows()});
        // A merged mesh with glass is listed too, marked true, so that Add draws only its glass.
        if (!merges || mesh.HasTranslucentPart())
            _leftOver.emplace_back(renderer, merges);
    }
    return _batch.emplace(items);
}

void MeshQueue::Gather(const Stage& stage, const ViewPoint& view, float sizePerMetre, const Casting* casting)
{
    for (std::vector<Draw>* list : {&Casters, &Opaque, &Translucent})
        list->clear();
    // The first triangle is the blank one.
    _posedVertices.assign(1, {});
    // Three equal corners cover no area; Blank draws this triangle, so it must stay first in the
    // stream.
    _posedIndices.assign(3, 0);

    for (MeshRenderer* renderer : stage.MovingMeshes)
        Add(*renderer, false, view, sizePerMetre, casting);
    for (const auto& [renderer, isMerged] : _leftOver)
        Add(*renderer, isMerged, view, sizePerMetre, casting);

    // Uploaded once, after both loops, since all jointed meshes append to the same stream.
    _posed.SetVertices(_posedVertices);
    _posed.SetIndices(_posedIndices);
    std::ranges::sort(Casters, {}, BatchKey);
    std::ranges::sort(Opaque, {}, BatchKey);
    // Blending needs far before near here, so equal meshes share a call only where they happen to
    // be neighbours.
    std::ranges::stable_sort(Translucent, std::greater{}, &Draw::Distance);
}

// Only neighbours with equal keys are joined, hence the sorting in Gather. Three draws of the same
// 36 indices give 12 rows, one call and 36 triangles.
size_t MeshQueue::Submit(std::span<const Draw> draws, const std::function<void(const Draw&)>& prepare)
{
    size_t triangles = 0;
    for (auto draw = draws.begin(); draw != draws.end();)
    {
        const Draw& first = *draw;
        _rows.clear();
        for (; draw != draws.end() && BatchKey(*draw) == BatchKey(first); ++draw)
        {
            _rows.insert(_rows.end(), draw->Instance.begin(), draw->Instance.end());
            triangles += draw->IndexCount / 3;
        }
        prepare(first);
        first.Geometry->DrawInstances(first.FirstIndex, first.IndexCount, _rows, Unmoved.size());
    }
    return triangles;
}

MeshQueue::Draw MeshQueue::Blank()
{
    return {&_posed, &_plain, 0, 3, false, Unmoved, 0};
}

// Looks before it emplaces, so that a DetailMesh is built only for a mesh not met before.
MeshQueue::Entry& MeshQueue::EntryOf(const Mesh& mesh)
{
    const auto found = _meshes.find(&mesh);
    return found != _meshes.end() ? found->second : _meshes.emplace(&mesh, Entry{DetailMesh(mesh), {}}).first->second;
}

MeshQueue::Entry& MeshQueue::CopyFor(Entry& entry, const Mesh& mesh, float smallest)
{
    if (!entry.Coarse)
    {
        entry.Coarse.emplace();
        for (DetailMesh& copy : DetailMesh::CoarseCopies(mesh))
            entry.Coarse->push_back({std::move(copy), {}, {}});
    }
    // The count serves as an index, so the cells must grow along CoarseCells and the copies follow
    // the same order. With two cells within the limit, the second copy is taken; with none, the
    // exact mesh.
    const auto finer =
        std::ranges::count_if(CoarseCells, [&](float cell) { return cell <= smallest * CellShareOfDetail; });
    return finer == 0 ? entry : (*entry.Coarse)[static_cast<size_t>(finer - 1)];
}

void MeshQueue::Add(MeshRenderer& renderer, bool isMerged, const ViewPoint& view, float sizePerMetre,
                    const Casting* casting)
{
    const GameObject& object = renderer.Object();
    if (!renderer.GetMesh() || renderer.GetMesh()->Vertices.empty() || !view.Layers.Contains(object.Layer()))
        return;
    Entry& exact = EntryOf(*renderer.GetMesh());
    const Material& look = renderer.GetMaterial() ? *renderer.GetMaterial() : _plain;
    const Vector4 tint = TintOf(renderer);
    const bool isSolid = tint.a >= 1 && !look.Additive;

    const Matrix4 toWorld = object.WorldMatrix();
    const Vector3 reach(exact.Detail.Box.Reach() + JointSlack);
    const Extent box =
        (renderer.GetMesh()->Joints.empty() ? exact.Detail.Box : Extent{-reach, reach}).Transformed(toWorld);
    const bool isSeen = view.Visible.Touches(box);
    // Something out of view may still throw its shadow into it, so casting is decided apart from
    // being seen. Merged parts are left out, as the batch has them already.
    const bool casts = casting && isSolid && !isMerged && renderer.CastsShadows() && casting->Area.Touches(box);
    if (!isSeen && !casts)
        return;

    // A mesh with glass is drawn whole, since the glass comes last in it.
    const float distance = box.DistanceTo(view.Position);
    // The smallest size worth drawing, in the mesh's own units: at distance 50, with 0.002 per
    // metre and a scale of 2, it is 0.05.
    const float smallest = distance * sizePerMetre / LargestScale(toWorld);
    Entry& entry = CopyFor(exact, *renderer.GetMesh(), smallest);
    const DetailMesh& mesh = entry.Detail;
    const bool isWhole = !isSolid || mesh.HasTranslucentPart();
    // The limit is lowered to the largest piece's size, but not below the moving share. If that
    // piece is 0.5, a smallest of 2 gives max(0.5, 0.24) and keeps it; a smallest of 5 gives 0.6
    // and leaves nothing.
    const auto pieces =
        isWhole || mesh.Pieces.empty()
            ? std::span(mesh.Pieces)
            : mesh.PiecesFrom(std::max(std::min(smallest, mesh.Pieces[0].Size), smallest * MovingCoreShare));
    if (!isWhole && pieces.empty())
        return;
    // Pieces lie in the index list from large to small, so those kept form one run from the start,
    // which ends where the last of them does.
    const size_t indexCount = isWhole ? mesh.Indices.size() : pieces.back().EndIndex;
    const size_t solidCount = isSolid ? std::min(indexCount, mesh.OpaqueIndexCount()) : 0;
    // Capping the limit at the largest piece's size keeps at least that piece, so back() has
    // something to return. The outer min stops a shadow from using more than the solid part drawn.
    const size_t casterCount =
        casts && solidCount > 0
            ? std::min<size_t>(solidCount,
                               mesh.PiecesFrom(std::min(SmallestCaster / LargestScale(toWorld), mesh.Pieces[0].Size))
                                   .back()
                                   .EndIndex)
            : 0;

    /// The runs of indices that the shadow, the solid part and the glass take.
    struct Run
    {
        size_t First = 0;
        size_t Count = 0;
    };
    // Of 900 indices with 840 opaque, solid takes the first 840 and glass the last 60. A merged
    // mesh keeps only its glass, an unseen one only its caster.
    Run caster{0, casterCount};
    Run solid{0, isSeen && !isMerged ? solidCount : 0};
    Run glass{solidCount, isSeen ? indexCount - solidCount : 0};
    // glm stores columns, so the transpose makes rows[0] to rows[2] the matrix's rows; the fourth
    // is constant and the tint takes its place.
    const Matrix4 rows = glm::transpose(toWorld);
    Draw draw{nullptr,
              &look,
              0,
              0,
              mesh.Box.Radius() * LargestScale(toWorld) > LargeRadius,
              {rows[0], rows[1], rows[2], tint},
              distance};
    if (const auto joints = renderer.JointMatrices(); !joints.empty())
    {
        // What moves is posed here anyway, so the triangles that turn their backs are left out here too, before the
        // renderer shades their corners. The moving shadows are drawn without the backs that the light sees. Facing
        // is found in each joint's resting space, so that only the corners of what is kept are posed.
        draw.Geometry = &_posed;
        // The joint matrices already lead to world space, so the instance must not move the
        // corners again.
        draw.Instance = {Unmoved[0], Unmoved[1], Unmoved[2], tint};
        // Without casting the zero light is never consulted, because the caster run is then empty.
        SeeJoints(joints, view.Position, casting ? casting->TowardsLight : Vector3());
        // Reset once per mesh, not per run, so that shadow, solid and glass share the corners
        // already posed.
        _posedOf.assign(mesh.Vertices.size(), NotPosed);
        const std::span indices(mesh.Indices);
        // Rewrites the run from a range of the mesh's indices to the range it now has in the posed
        // stream.
        const auto append = [&](Run& run, auto faces) {
            const size_t first = AppendPosed(mesh, joints, indices.subspan(run.First, run.Count), faces);
            run = {first, _posedIndices.size() - first};
        };
        const auto any = [](const JointView&, const Vector3&, const Vector3&) { return true; };
        if (caster.Count > 0)
            append(caster, [](const JointView& joint, const Vector3&, const Vector3& across) {
                // A squashed part has handedness 0, which makes this 0 and keeps the triangle.
                return joint.Handedness * Dot(across, joint.TowardsLight) >= 0;
            });
        if (solid.Count > 0 && look.TwoSided)
            append(solid, any);
        else if (solid.Count > 0)
            append(solid, [](const JointView& joint, const Vector3& corner, const Vector3& across) {
                return joint.Handedness * Dot(across, joint.Eye - corner) >= 0;
            });
        if (glass.Count > 0)
            append(glass, any);
    }
    else
    {
        if (!entry.Geometry)
        {
            entry.Geometry = SurfaceVertex::MakeGeometry();
            entry.Geometry->SetVertices(mesh.Vertices);
            entry.Geometry->SetIndices(mesh.Indices);
        }
        // The pointer stays good until Submit: map elements do not move, and the coarse copies are
        // all made at once.
        draw.Geometry = &*entry.Geometry;
    }

    const auto push = [&](std::vector<Draw>& list, const Run& run) {
        if (run.Count == 0)
            return;
        list.push_back(draw);
        list.back().FirstIndex = run.First;
        list.back().IndexCount = run.Count;
    };
    push(Casters, caster);
    push(Opaque, solid);
    push(Translucent, glass);
}

void MeshQueue::SeeJoints(std::span<const Matrix4> joints, const Vector3& eye, const Vector3& towardsLight)
{
    _jointViews.clear();
    for (const Matrix4& joint : joints)
    {
        const glm::mat3 turn(joint);
        // A mirroring joint has a negative determinant, which reverses the facing found in resting
        // space. The negated test below also catches NaN.
        const float determinant = glm::determinant(turn);
        // A part squashed flat shows nothing from either side; keeping it is the safe choice.
        if (!(std::abs(determinant) > 0))
        {
            _jointViews.push_back({});
            continue;
        }
        // Shaders make normals whole again; they need only keep their direction and fit in a byte.
        const float longest = std::max({glm::length(turn[0]), glm::length(turn[1]), glm::length(turn[2])});
        // The eye is a point and takes the joint's translation; the light is a direction and takes
        // only the turn.
        _jointViews.push_back({Vector3(glm::inverse(joint) * Vector4(eye, 1)), glm::inverse(turn) * towardsLight,
                               determinant > 0 ? 1.0f : -1.0f, turn / longest});
    }
}

uint32_t MeshQueue::PosedIndex(const DetailMesh& mesh, std::span<const Matrix4> joints, uint32_t index)
{
    uint32_t& posed = _posedOf[index];
    if (posed == NotPosed)
    {
        posed = static_cast<uint32_t>(_posedVertices.size());
        const std::uint8_t joint = mesh.VertexJoints[index];
        const SurfaceVertex& source = mesh.Vertices[index];
        const Vector3 normal =
            _jointViews[joint].NormalTurn * Vector3(source.Normal[0], source.Normal[1], source.Normal[2]);
        // Rounding could push a value past 127, and converting a float outside the byte's range is
        // undefined.
        const auto pack = [](float value) { return static_cast<std::int8_t>(std::clamp(value, -127.0f, 127.0f)); };
        _posedVertices.push_back({Vector3(joints[joint] * Vector4(source.Position, 1)),
                                  {pack(normal.x), pack(normal.y), pack(normal.z), source.Normal[3]},
                                  source.Color});
    }
    return posed;
}

template <class Faces>
size_t MeshQueue::AppendPosed(const DetailMesh& mesh, std::span<const Matrix4> joints,
                              std::span<const uint32_t> indices, Faces faces)
{
    const size_t first = _posedIndices.size();
    for (size_t corner = 0; corner + 2 < indices.size(); corner += 3)
    {
        // A recipe gives whole shapes to a joint, so the corners of a triangle belong to one rigid part.
        const std::span triangle = indices.subspan(corner, 3);
        // Resting positions suffice to judge facing, so a rejected triangle costs no posing. Only
        // the sign of the result counts, so the normal is not normalized.
        const Vector3& a = mesh.Vertices[triangle[0]].Position;
        const Vector3 across =
            glm::cross(mesh.Vertices[triangle[1]].Position - a, mesh.Vertices[triangle[2]].Position - a);
        if (faces(_jointViews[mesh.VertexJoints[triangle[0]]], a, across))
            for (const uint32_t index : triangle)
                _posedIndices.push_back(PosedIndex(mesh, joints, index));
    }
    return first;
}

} // namespace vexmoor
