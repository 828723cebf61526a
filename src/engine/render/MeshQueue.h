#pragma once

#include "engine/render/Material.h"
#include "engine/render/StaticBatch.h"

#include <functional>
#include <unordered_map>

namespace vexmoor
{

class MeshRenderer;
struct Stage;

/// Turns the stage's mesh renderers into draws: one merged batch of the static ones, instances of the rigid ones, and
/// one stream of the jointed ones, posed here once for both their shadows and their picture.
class MeshQueue
{
public:
    struct Draw
    {
        gl::Geometry* Geometry;
        const Material* Look;
        size_t FirstIndex;
        size_t IndexCount;
        /// Only large things show the shadows of what moves; a figure would shade itself in coarse steps.
        bool IsLarge;
        /// Three rows of the matrix, then the tint.
        std::array<Vector4, 4> Instance;
        float Distance;
    };

    MeshQueue();

    /// Merges the static meshes again if they have changed.
    StaticBatch& UpdateStatic(const Stage& stage);
    /// Where the shadows of what moves are cast, and which way they fall.
    struct Casting
    {
        Frustum Area;
        Vector3 TowardsLight;
    };

    /// Fills the three lists with what is not merged; `casting` is where casters are wanted, if anywhere.
    void Gather(const Stage& stage, const ViewPoint& view, float sizePerMetre, const Casting* casting);
    /// Runs of one mesh go as one instanced draw, each after a call of `prepare`. Gives the triangles drawn.
    size_t Submit(std::span<const Draw> draws, const std::function<void(const Draw&)>& prepare);
    /// A draw that shows nothing.
    Draw Blank();

    std::vector<Draw> Casters;
    std::vector<Draw> Opaque;
    /// Far to near.
    std::vector<Draw> Translucent;

private:
    struct Entry
    {
        DetailMesh Detail;
        std::optional<gl::Geometry> Geometry;
        /// Made when the mesh is first drawn on its own, since most merged meshes never are.
        std::optional<std::vector<Entry>> Coarse;
    };

    /// The mesh's copy that stands in for it where pieces smaller than `smallest` are left out.
    static Entry& CopyFor(Entry& entry, const Mesh& mesh, float smallest);

    Entry& EntryOf(const Mesh& mesh);
    void Add(MeshRenderer& renderer, bool isMerged, const ViewPoint& view, float sizePerMetre, const Casting* casting);
    /// Where the eye and the light are seen from each joint, in the mesh's resting space.
    struct JointView
    {
        Vector3 Eye;
        Vector3 TowardsLight;
        /// -1 where the joint mirrors its part, so that front and back swap; 0 where it squashes it flat.
        float Handedness = 0;
        /// Turns a normal the way that the joint does, and never lengthens it.
        glm::mat3 NormalTurn{};
    };
    void SeeJoints(std::span<const Matrix4> joints, const Vector3& eye, const Vector3& towardsLight);
    /// The corner posed, the first time that it is asked for in this mesh.
    uint32_t PosedIndex(const DetailMesh& mesh, std::span<const Matrix4> joints, uint32_t index);
    /// Poses and appends the triangles that `faces` does not turn away, and gives where they begin.
    template <class Faces>
    size_t AppendPosed(const DetailMesh& mesh, std::span<const Matrix4> joints, std::span<const uint32_t> indices,
                       Faces faces);

    const Material _plain;
    std::unordered_map<const Mesh*, Entry> _meshes;
    std::optional<StaticBatch> _batch;
    uint64_t _batchVersion = 0;
    /// Static renderers that still need a draw of their own, and whether their opaque part was merged.
    std::vector<std::pair<MeshRenderer*, bool>> _leftOver;

    gl::Geometry _posed = SurfaceVertex::MakeGeometry();
    std::vector<SurfaceVertex> _posedVertices;
    std::vector<uint32_t> _posedIndices;
    static constexpr uint32_t NotPosed = ~0u;
    /// For each corner of the mesh being posed, where it went.
    std::vector<uint32_t> _posedOf;
    std::vector<JointView> _jointViews;
    std::vector<Vector4> _rows;
};

} // namespace vexmoor
