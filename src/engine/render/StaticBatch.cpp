#include "engine/render/StaticBatch.h"

#include "engine/render/CoarseCopy.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <bit>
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

/// A fragment's indices in the batch, and which item it came from.
struct Run
{
    std::size_t FirstIndex;
    std::size_t EndIndex;
    std::uint32_t Item;
    float Size;
};

/// Appends a chunk's coarse copy of its runs; gives the end index of each run's copy.
std::vector<std::size_t> AppendCoarse(float cell, std::span<const Run> runs, std::vector<SurfaceVertex>& vertices,
                                      std::vector<std::uint32_t>& indices)
{
    std::vector<Vector3> corners;
    std::vector<std::uint32_t> items;
    /// Where each corner's index lies.
    std::vector<std::size_t> sources;
    /// At first in triangles, then in indices of the copy.
    std::vector<std::size_t> ends;
    for (const Run& run : runs)
    {
        for (std::size_t index = run.FirstIndex; index < run.EndIndex; ++index)
        {
            corners.push_back(vertices[indices[index]].Position);
            sources.push_back(index);
        }
        items.resize(corners.size() / 3, run.Item);
        ends.push_back(items.size());
    }
    auto end = ends.begin();
    std::size_t endIndex = indices.size();
    const CoarseMesh coarse = Coarsen(cell, corners, items);
    CornerEntries made(coarse.Corners.size());
    for (const CoarseMesh::Triangle& kept : coarse.Triangles)
    {
        for (; kept.Source >= *end; ++end)
            *end = endIndex;
        for (std::size_t i = 0; i < 3; ++i)
        {
            const SurfaceVertex source = vertices[indices[sources[kept.Source * 3 + i]]];
            const std::uint64_t look = std::uint64_t{std::bit_cast<std::uint32_t>(source.Normal)} << 32 |
                                       std::bit_cast<std::uint32_t>(source.Color);
            const auto [index, isNew] = made.Find(kept.Ids[i], look, static_cast<std::uint32_t>(vertices.size()));
            if (isNew)
                vertices.push_back({coarse.Corners[kept.Ids[i]], source.Normal, source.Color});
            indices.push_back(index);
        }
        endIndex = indices.size();
    }
    std::fill(end, ends.end(), indices.size());
    return ends;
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
    /// Of each chunk.
    std::vector<std::vector<Run>> runs;
    for (const Fragment* previous = nullptr; const Fragment& fragment : fragments)
    {
        const ChunkKey& key = fragment.Key;
        if (!previous || previous->Key != key)
        {
            _chunks.push_back({key.Layer, key.CastsShadows, {{0, indices.size(), {}, {}}}, {}});
            runs.emplace_back();
        }
        previous = &fragment;

        Chunk& chunk = _chunks.back();
        const std::size_t first = indices.size();
        const Extent box = Append(fragment, vertices, indices);
        runs.back().push_back(
            {first, indices.size(), static_cast<std::uint32_t>(fragment.Source - items.data()), fragment.Size});
        AddLevel(chunk.Copies.front(), fragment.Size, indices.size());
        for (const Vector3& corner : {box.Min, box.Max})
        {
            chunk.Box.Add(corner);
            if (key.CastsShadows && !key.Vast)
                _casterBox.Add(corner);
        }
    }

    for (std::size_t chunk = 0; chunk < _chunks.size(); ++chunk)
        for (const float cell : CoarseCells)
        {
            Copy& copy = _chunks[chunk].Copies.emplace_back(cell, indices.size());
            const std::vector<std::size_t> ends = AppendCoarse(cell, runs[chunk], vertices, indices);
            for (std::size_t run = 0; run < ends.size(); ++run)
                AddLevel(copy, runs[chunk][run].Size, ends[run]);
        }
    // Sorting by sunlight moves triangles only within their copy, so each copy's vertices stay where they were.
    for (Chunk& chunk : _chunks)
        for (Copy& copy : chunk.Copies)
            if (const std::size_t end = copy.Levels.empty() ? copy.FirstIndex : copy.Levels.back().EndIndex;
                end > copy.FirstIndex)
            {
                const auto [lowest, highest] =
                    std::ranges::minmax(std::span(indices).subspan(copy.FirstIndex, end - copy.FirstIndex));
                copy.LowestVertex = lowest;
                copy.HighestVertex = highest;
            }
    _geometry.SetVertices(vertices);
    _geometry.SetIndices(indices);
    _sunlight.assign(indices.size() / 3, ESunlight::Mixed);
    for (Chunk& chunk : _chunks)
        for (Copy& copy : chunk.Copies)
            for (std::size_t kind = 0; kind < SunlightKinds; ++kind)
                copy.Runs[kind] = {copy.FirstIndex, kind == static_cast<std::size_t>(ESunlight::Mixed)
                                                        ? copy.Levels
                                                        : std::vector<Level>{}};
}

std::size_t StaticBatch::Draw(const ViewPoint& view, float sizePerMetre,
                              const std::function<void(const Extent&, ESunlight)>& prepare) const
{
    std::vector<std::pair<float, const Chunk*>> seen;
    for (const Chunk& chunk : _chunks)
        if (view.Layers.Contains(chunk.Layer) && view.Visible.Touches(chunk.Box))
            seen.emplace_back(chunk.Box.DistanceTo(view.Position), &chunk);
    std::ranges::sort(seen);

    std::size_t drawn = 0;
    gl::SteadySendOff sendOff;
    for (std::size_t sunlight = 0; sunlight < SunlightKinds; ++sunlight)
        for (const auto& [distance, chunk] : seen)
        {
            const float smallest = distance * sizePerMetre;
            const Copy& copy = *std::prev(std::ranges::partition_point(
                chunk->Copies, [&](const Copy& each) { return each.Cell <= smallest * CellShareOfDetail; }));
            const SunlitRun& run = copy.Runs[sunlight];
            const auto end =
                std::ranges::partition_point(run.Levels, [&](const Level& level) { return level.Size >= smallest; });
            if (end == run.Levels.begin() || std::prev(end)->EndIndex == run.FirstIndex)
                continue;
            const std::size_t count = std::prev(end)->EndIndex - run.FirstIndex;
            if (prepare)
                prepare(chunk->Box, static_cast<ESunlight>(sunlight));
            _geometry.Draw(run.FirstIndex, count, copy.LowestVertex, copy.HighestVertex);
            drawn += count / 3;
            sendOff.Drawn(count / 3);
        }
    return drawn;
}

void StaticBatch::DrawCasters() const
{
    for (const Chunk& chunk : _chunks)
        if (const Copy& exact = chunk.Copies.front(); chunk.CastsShadows)
            _geometry.Draw(exact.FirstIndex, exact.Levels.back().EndIndex - exact.FirstIndex);
}

void StaticBatch::ReadTriangles(const std::function<void(const TriangleList&)>& read) const
{
    _geometry.Read([&](std::span<const std::byte> vertexBytes, std::span<const std::uint32_t> drawn) {
        const std::span vertices(reinterpret_cast<const SurfaceVertex*>(vertexBytes.data()),
                                 vertexBytes.size() / sizeof(SurfaceVertex));
        read({vertices, drawn});
    });
}

void StaticBatch::SortBySunlight(std::span<const ESunlight> sunlight)
{
    if (sunlight.empty() && !_sorted)
        return;
    std::vector<std::uint32_t> sorted;
    _geometry.Read(
        [&](std::span<const std::byte>, std::span<const std::uint32_t> drawn) { sorted = Regroup(drawn, sunlight); });
    _geometry.SetIndices(sorted);
    _sorted = !sunlight.empty();
}

std::vector<std::uint32_t> StaticBatch::Regroup(std::span<const std::uint32_t> drawn, std::span<const ESunlight> found)
{
    std::vector<std::uint32_t> sorted(drawn.size());
    std::array<std::vector<std::uint32_t>, SunlightKinds> kinds;
    for (Chunk& chunk : _chunks)
        for (Copy& copy : chunk.Copies)
        {
            // Taken in the order merged, each triangle is the next one of the run that it is drawn in now. So the
            // triangles of one sunlight keep that order, whichever sunlight they had before.
            std::array<std::size_t, SunlightKinds> next{};
            for (std::size_t kind = 0; kind < SunlightKinds; ++kind)
                next[kind] = copy.Runs[kind].FirstIndex;
            std::array<std::vector<std::pair<float, std::size_t>>, SunlightKinds> levels;
            std::size_t first = copy.FirstIndex;
            for (const Level& level : copy.Levels)
            {
                for (; first < level.EndIndex; first += 3)
                {
                    ESunlight& sunlight = _sunlight[first / 3];
                    std::size_t& from = next[static_cast<std::size_t>(sunlight)];
                    sunlight = found.empty() ? ESunlight::Mixed : found[from / 3];
                    std::ranges::copy(drawn.subspan(from, 3),
                                      std::back_inserter(kinds[static_cast<std::size_t>(sunlight)]));
                    from += 3;
                }
                for (std::size_t kind = 0; kind < SunlightKinds; ++kind)
                    if (levels[kind].empty() || levels[kind].back().second < kinds[kind].size())
                        levels[kind].emplace_back(level.Size, kinds[kind].size());
            }
            std::size_t place = copy.FirstIndex;
            for (std::size_t kind = 0; kind < SunlightKinds; ++kind)
            {
                SunlitRun& run = copy.Runs[kind];
                run = {place, {}};
                for (const auto& [size, end] : levels[kind])
                    if (end > 0)
                        run.Levels.push_back({size, run.FirstIndex + end});
                std::ranges::copy(kinds[kind], sorted.begin() + static_cast<std::ptrdiff_t>(place));
                place += kinds[kind].size();
                kinds[kind].clear();
            }
        }
    return sorted;
}

void StaticBatch::AddLevel(Copy& copy, float size, std::size_t endIndex)
{
    if (!copy.Levels.empty() && copy.Levels.back().Size == size)
        copy.Levels.pop_back();
    copy.Levels.push_back({size, endIndex});
}

} // namespace vexmoor
