#include "engine/render/StaticBatch.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace vexmoor
{
namespace
{

constexpr float ChunkSide = 24.0f;
/// Walls darken towards the ground, which stands in for the sky light that they lose there.
constexpr float FootShade = 0.84f;
constexpr float FootHeight = 3.0f;

struct ChunkKey
{
    ELayer Layer;
    bool CastsShadows;
    /// Triangles much larger than a chunk (the sea) would make their chunk seem near from everywhere.
    bool Vast;
    int X;
    int Z;

    auto operator<=>(const ChunkKey&) const = default;
};

/// A run of one item's indices that goes into one chunk.
struct Fragment
{
    ChunkKey Key;
    float Size;
    const StaticBatch::Item* Source;
    std::uint32_t FirstIndex;
    std::uint32_t EndIndex;
};

void Cut(const StaticBatch::Item& item, std::vector<Fragment>& fragments)
{
    const auto keyOf = [&](const Extent& box) {
        if (box.Radius() > ChunkSide * 2.0f)
            return ChunkKey{item.Layer, item.CastsShadows, true, 0, 0};
        const glm::ivec3 cell(glm::floor(box.Center() / ChunkSide));
        return ChunkKey{item.Layer, item.CastsShadows, false, cell.x, cell.z};
    };
    for (const DetailMesh::Piece& piece : item.Mesh->Pieces)
    {
        const float size = piece.Size * LargestScale(item.ToWorld);
        const Extent box = piece.Box.Transformed(item.ToWorld);
        if (box.Radius() < ChunkSide / 2.0f)
        {
            fragments.push_back({keyOf(box), size, &item, piece.FirstIndex, piece.EndIndex});
            continue;
        }
        for (std::uint32_t first = piece.FirstIndex; first < piece.EndIndex; first += 3)
        {
            Extent triangle;
            for (const std::uint32_t index : std::span(item.Mesh->Indices).subspan(first, 3))
                triangle.Add(Vector3(item.ToWorld * glm::vec4(item.Mesh->Vertices[index].Position, 1.0f)));
            if (first > piece.FirstIndex && fragments.back().Key == keyOf(triangle))
                fragments.back().EndIndex += 3;
            else
                fragments.push_back({keyOf(triangle), size, &item, first, first + 3});
        }
    }
}

/// Gives the box of what it appended.
Extent Append(const Fragment& fragment, std::vector<SurfaceVertex>& vertices, std::vector<std::uint32_t>& indices)
{
    const StaticBatch::Item& item = *fragment.Source;
    const auto run =
        std::span(item.Mesh->Indices).subspan(fragment.FirstIndex, fragment.EndIndex - fragment.FirstIndex);
    const auto [lowest, highest] = std::ranges::minmax(run);
    const bool mirrored = glm::determinant(glm::mat3(item.ToWorld)) < 0.0f;
    for (std::size_t i = 0; i < run.size(); ++i)
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + run[mirrored ? run.size() - 1 - i : i] -
                          lowest);

    const glm::mat3 turn = glm::inverseTranspose(glm::mat3(item.ToWorld));
    const Extent whole = item.Mesh->Box.Transformed(item.ToWorld);
    const float footHeight = std::clamp(whole.Size().y, 0.01f, FootHeight);
    Extent box;
    for (std::uint32_t index = lowest; index <= highest; ++index)
    {
        const SurfaceVertex& source = item.Mesh->Vertices[index];
        SurfaceVertex vertex = source.Moved(item.ToWorld, turn);
        const float upright = 1.0f - std::abs(static_cast<float>(vertex.Normal[1])) / 127.0f;
        const float low = 1.0f - Clamp01((vertex.Position.y - whole.Min.y) / footHeight);
        const float shade = source.Normal[3] > 0 ? 1.0f : glm::mix(1.0f, FootShade, upright * low);
        for (int i = 0; std::uint8_t& channel : std::span(vertex.Color).first(3))
            channel = static_cast<std::uint8_t>(std::min(static_cast<float>(channel) * shade * item.Tint[i++], 255.0f));
        box.Add(vertex.Position);
        vertices.push_back(vertex);
    }
    return box;
}

} // namespace

StaticBatch::StaticBatch(std::span<const Item> items)
{
    std::vector<Fragment> fragments;
    for (const Item& item : items)
        Cut(item, fragments);
    std::ranges::stable_sort(fragments, [](const Fragment& a, const Fragment& b) {
        return std::tie(a.Key, b.Size) < std::tie(b.Key, a.Size);
    });

    std::vector<SurfaceVertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Fragment* previous = nullptr; const Fragment& fragment : fragments)
    {
        const ChunkKey& key = fragment.Key;
        if (!previous || previous->Key != key)
            _chunks.push_back({key.Layer, key.CastsShadows, indices.size(), {}, {}});
        previous = &fragment;

        Chunk& chunk = _chunks.back();
        const Extent box = Append(fragment, vertices, indices);
        if (!chunk.Levels.empty() && chunk.Levels.back().Size == fragment.Size)
            chunk.Levels.pop_back();
        chunk.Levels.push_back({fragment.Size, indices.size()});
        for (const Vector3& corner : {box.Min, box.Max})
        {
            chunk.Box.Add(corner);
            if (key.CastsShadows && !key.Vast)
                _casterBox.Add(corner);
        }
    }
    _geometry.SetVertices(vertices);
    _geometry.SetIndices(indices);
}

std::size_t StaticBatch::Draw(const ViewPoint& view, float sizePerMetre,
                              const std::function<void(const Extent&)>& prepare) const
{
    std::vector<std::pair<float, const Chunk*>> seen;
    for (const Chunk& chunk : _chunks)
        if (view.Layers.Contains(chunk.Layer) && view.Visible.Touches(chunk.Box))
            seen.emplace_back(chunk.Box.DistanceTo(view.Position), &chunk);
    std::ranges::sort(seen);

    std::size_t drawn = 0;
    for (const auto& [distance, chunk] : seen)
    {
        const float smallest = distance * sizePerMetre;
        const auto end =
            std::ranges::partition_point(chunk->Levels, [&](const Level& level) { return level.Size >= smallest; });
        if (end == chunk->Levels.begin())
            continue;
        const std::size_t count = std::prev(end)->EndIndex - chunk->FirstIndex;
        if (prepare)
            prepare(chunk->Box);
        _geometry.Draw(chunk->FirstIndex, count);
        drawn += count / 3;
    }
    return drawn;
}

void StaticBatch::DrawCasters() const
{
    for (const Chunk& chunk : _chunks)
        if (chunk.CastsShadows)
            _geometry.Draw(chunk.FirstIndex, chunk.Levels.back().EndIndex - chunk.FirstIndex);
}

} // namespace vexmoor
