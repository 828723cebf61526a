/*
 * Merges the items' triangles into chunks, arranges them so that whole runs can be skipped, and
 * gathers what shows into one index stream a frame. On building, Merge cuts and sorts the items,
 * MakeCopies adds the coarse copies, and Arrange splits each copy into groups by sunlight and
 * facing, each with levels from large to small. Draw then picks a copy for each chunk, drops
 * groups that face away and cuts the rest at a level. The indices, groups and levels refer to each
 * other by position, so they must change together.
 */
#include "engine/render/StaticBatch.h"

#include "engine/render/CoarseCopy.h"

#include <glm/gtc/matrix_inverse.hpp>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>

namespace vexmoor
{
namespace
{

constexpr float ChunkSide = 24.0f;
/// Walls darken towards the ground, which stands in for the sky light that they lose there.
constexpr float FootShade = 0.84f;
constexpr float FootHeight = 3.0f;
/// Normals are sorted by the square of a cube's face that they point through, each face cut in this many along
/// either side. Finer cones leave out more, for more tests a frame.
constexpr int FacingCuts = 4;
constexpr int FineFacings = 6 * FacingCuts * FacingCuts;
/// A group of fewer triangles than this joins the others of its face of the cube instead.
constexpr std::size_t FewestInFacing = 4;
/// Widens each cone, in radians, so that a triangle that the renderer would see edge on is never left out.
constexpr float FacingMargin = 0.01f;

// The default comparison goes through the fields in this order, so sorted fragments lie chunk by
// chunk. Height has no part in it: a chunk is a column over its square of ground.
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
        // Floor rather than a plain cast, which would round towards zero and join the cells on
        // both sides of it: a centre at x = -5 gives cell -1, not 0.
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
            // The first test makes sure that the last fragment belongs to this piece. It then ends
            // exactly at `first`, so adding 3 takes in this triangle; a triangle with another key
            // starts a new fragment.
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
    // A mirroring transform turns the triangles' winding around, and reading the run backwards
    // turns it back. With lowest index 5 and 100 vertices so far, 5 6 7 becomes 100 101 102, or
    // 102 101 100 when mirrored. The offset is taken from the vertex count, so this must come
    // before the vertices are appended.
    const bool mirrored = glm::determinant(glm::mat3(item.ToWorld)) < 0.0f;
    for (std::size_t i = 0; i < run.size(); ++i)
        indices.push_back(static_cast<std::uint32_t>(vertices.size()) + run[mirrored ? run.size() - 1 - i : i] -
                          lowest);

    const glm::mat3 turn = glm::inverseTranspose(glm::mat3(item.ToWorld));
    // The whole item's box, not the fragment's, so that the shade runs on smoothly where an item
    // is cut between chunks.
    const Extent whole = item.Mesh->Box.Transformed(item.ToWorld);
    // The lower bound keeps a perfectly flat item from dividing by zero below.
    const float footHeight = std::clamp(whole.Size().y, 0.01f, FootHeight);
    Extent box;
    for (std::uint32_t index = lowest; index <= highest; ++index)
    {
        const SurfaceVertex& source = item.Mesh->Vertices[index];
        SurfaceVertex vertex = source.Moved(item.ToWorld, turn);
        const float upright = 1.0f - std::abs(static_cast<float>(vertex.Normal[1])) / 127.0f;
        const float low = 1.0f - Clamp01((vertex.Position.y - whole.Min.y) / footHeight);
        // A wall's vertex at the very foot gets 0.84, one halfway up the foot height 0.92, and
        // floors and ceilings stay at 1. A positive fourth byte in the source normal turns the
        // shading off.
        const float shade = source.Normal[3] > 0 ? 1.0f : glm::mix(1.0f, FootShade, upright * low);
        for (int i = 0; std::uint8_t& channel : std::span(vertex.Color).first(3))
            channel = static_cast<std::uint8_t>(std::min(static_cast<float>(channel) * shade * item.Tint[i++], 255.0f));
        box.Add(vertex.Position);
        vertices.push_back(vertex);
    }
    return box;
}

/// The square of the cube's face that a normal points through, and that face alone.
std::pair<std::uint8_t, std::uint8_t> FacingOf(const Vector3& normal)
{
    const Vector3 size = glm::abs(normal);
    const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    const int face = axis * 2 + (normal[axis] < 0 ? 1 : 0);
    const auto cut = [&](int other) {
        const float across = (normal[(axis + other) % 3] / size[axis] + 1) * 0.5f;
        return std::clamp(static_cast<int>(across * FacingCuts), 0, FacingCuts - 1);
    };
    // Squares take 0 to 95 and whole faces 96 to 101, so the two kinds never clash as sort keys.
    // Straight up is face 2 with both cuts 2: (2 * 4 + 2) * 4 + 2 = 42, and 98 for the face.
    return {static_cast<std::uint8_t>((face * FacingCuts + cut(1)) * FacingCuts + cut(2)),
            static_cast<std::uint8_t>(FineFacings + face)};
}

} // namespace

struct StaticBatch::Loose
{
    std::array<std::uint32_t, 3> Corners;
    float Size;
    ESunlight Sunlight;
    std::uint8_t Facing = 0;
    Vector3 Normal{};
};

StaticBatch::StaticBatch(std::span<const Item> items)
{
    std::vector<SurfaceVertex> vertices;
    // The client's memory peaks while the vertices go to the device, so what only merging needs is gone by then.
    {
        std::vector<std::vector<Run>> runs = Merge(items, vertices);
        MakeCopies(runs, vertices);
    }
    FitMemory();
    _geometry.SetVertices(vertices);
}

std::vector<std::vector<StaticBatch::Run>> StaticBatch::Merge(std::span<const Item> items,
                                                              std::vector<SurfaceVertex>& vertices)
{
    std::vector<Fragment> fragments;
    for (const Item& item : items)
        Cut(item, fragments);
    // The sizes are swapped between the two sides, which sorts them from large to small within a
    // chunk, while the keys ascend.
    std::ranges::stable_sort(fragments, [](const Fragment& a, const Fragment& b) {
        return std::tie(a.Key, b.Size) < std::tie(b.Key, a.Size);
    });

    std::vector<std::vector<Run>> runs;
    for (const Fragment* previous = nullptr; const Fragment& fragment : fragments)
    {
        const ChunkKey& key = fragment.Key;
        // A chunk and its list of runs are added together, so one index serves for both in
        // MakeCopies.
        if (!previous || previous->Key != key)
        {
            _chunks.push_back({key.Layer, key.CastsShadows, {}, {}});
            runs.emplace_back();
        }
        previous = &fragment;

        const std::size_t first = _indices.size();
        const Extent box = Append(fragment, vertices, _indices);
        // The item's number is its distance from the start of `items`, which holds because the
        // fragments point into that same span.
        runs.back().push_back(
            {first, _indices.size(), static_cast<std::uint32_t>(fragment.Source - items.data()), fragment.Size});
        for (const Vector3& corner : {box.Min, box.Max})
        {
            _chunks.back().Box.Add(corner);
            // A vast caster is still drawn into the shadow map, but it would stretch this box far
            // beyond everything else.
            if (key.CastsShadows && !key.Vast)
                _casterBox.Add(corner);
        }
    }
    return runs;
}

void StaticBatch::MakeCopies(std::span<const std::vector<Run>> runs, std::vector<SurfaceVertex>& vertices)
{
    std::vector<Loose> loose;
    const auto arrange = [&](Copy& copy, std::span<const Run> copyRuns) {
        loose.clear();
        for (const Run& run : copyRuns)
            for (std::size_t index = run.FirstIndex; index < run.EndIndex; index += 3)
                loose.push_back(
                    {{_indices[index], _indices[index + 1], _indices[index + 2]}, run.Size, ESunlight::Mixed});
        Arrange(copy, loose, vertices);
        Renumber(copy, vertices);
    };
    for (std::size_t chunk = 0; chunk < _chunks.size(); ++chunk)
    {
        std::vector<Copy>& copies = _chunks[chunk].Copies;
        const std::span exact = runs[chunk];
        copies.push_back({0, static_cast<std::uint32_t>(exact.front().FirstIndex),
                          static_cast<std::uint32_t>(exact.back().EndIndex)});
        // The cells must ascend, since Draw searches the copies by cell. The exact copy, with cell
        // 0, stands first.
        for (const float cell : CoarseCells)
        {
            const auto first = static_cast<std::uint32_t>(_indices.size());
            const std::vector<std::size_t> ends = AppendCoarse(cell, exact, vertices, _indices);
            std::vector<Run> coarse;
            // `start` takes the end of the run just handled before `run` moves on. A run that lost
            // all its triangles gives an empty range, which adds nothing.
            for (std::size_t run = 0, start = first; run < ends.size(); start = ends[run], ++run)
                coarse.push_back({start, ends[run], exact[run].Item, exact[run].Size});
            copies.push_back({cell, first, static_cast<std::uint32_t>(_indices.size())});
            arrange(copies.back(), coarse);
        }
        // Its coarse copies were made from the exact one as merged.
        arrange(copies.front(), exact);
    }
}

std::vector<std::size_t> StaticBatch::AppendCoarse(float cell, std::span<const Run> runs,
                                                   std::vector<SurfaceVertex>& vertices,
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
            // Positions rather than pointers, because `indices` grows while the corners are still
            // being looked up through it.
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
        // This needs the kept triangles in the order of their sources. Ends from here on still
        // count triangles; those passed become indices. Say two runs end at triangles 10 and 15,
        // the copy starts at index 300, and triangles 0, 4 and 12 are kept: reaching 12 sets the
        // first end to 306, and the fill after the loop sets the second to 309.
        for (; kept.Source >= *end; ++end)
            *end = endIndex;
        for (std::size_t i = 0; i < 3; ++i)
        {
            const SurfaceVertex source = vertices[indices[sources[kept.Source * 3 + i]]];
            // Corners joined in one place share a vertex only if their normal and colour agree bit
            // for bit, so hard edges and borders between colours stay sharp.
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

std::size_t StaticBatch::Draw(const ViewPoint& view, float sizePerMetre, const ShaderFor& shaderFor)
{
    std::vector<std::pair<float, const Chunk*>> seen;
    for (const Chunk& chunk : _chunks)
        if (view.Layers.Contains(chunk.Layer) && view.Visible.Touches(chunk.Box))
            seen.emplace_back(chunk.Box.DistanceTo(view.Position), &chunk);
    std::ranges::sort(seen);

    /// A run of the stream that goes as one draw.
    struct Part
    {
        std::size_t FirstIndex;
        std::uint32_t LowestVertex;
        std::uint32_t HighestVertex;
        const gl::Shader* Shader;
    };
    std::vector<Part> parts;
    _stream.clear();
    for (std::size_t sunlight = 0; sunlight < SunlightKinds; ++sunlight)
        for (const auto& [distance, chunk] : seen)
        {
            const float smallest = distance * sizePerMetre;
            // Takes the coarsest copy whose cell is still small enough for this distance. The
            // exact copy's cell of 0 passes at distance 0 too, so there is always one to step back
            // to.
            const Copy& copy = *std::prev(std::ranges::partition_point(
                chunk->Copies, [&](const Copy& each) { return each.Cell <= smallest * CellShareOfDetail; }));
            const std::size_t start = _stream.size();
            for (std::uint32_t facing = copy.FirstFacing; facing < copy.EndFacing; ++facing)
            {
                const Facing& group = _facings[facing];
                if (static_cast<std::size_t>(group.Sunlight) != sunlight || group.FacesAway(view))
                    continue;
                const std::span levels = LevelsOf(facing);
                // Levels shrink, so those large enough form a beginning, and one run of indices
                // covers them. With sizes 4, 1 and 0.2 ending at 30, 90 and 120, and `smallest`
                // 0.5, the group goes up to index 90.
                const auto end =
                    std::ranges::partition_point(levels, [&](const Level& level) { return level.Size >= smallest; });
                if (end != levels.begin())
                    _stream.insert(_stream.end(), _indices.begin() + group.FirstIndex,
                                   _indices.begin() + std::prev(end)->EndIndex);
            }
            if (_stream.size() == start)
                continue;
            // The address is kept until the parts are drawn below, so `shaderFor` must return
            // shaders that outlive this call. Chunks that get the same shader one after another
            // can share a draw.
            const gl::Shader* shader = shaderFor ? &shaderFor(chunk->Box, static_cast<ESunlight>(sunlight)) : nullptr;
            // Each part is sent off to the renderer's threads once drawn, so that they start on the nearer chunks.
            if (parts.empty() || parts.back().Shader != shader ||
                start - parts.back().FirstIndex >= 3 * gl::SteadySendOff::TrianglesASendOff)
                parts.push_back({start, copy.LowestVertex, copy.HighestVertex, shader});
            // The range handed to the renderer must cover the vertices of all the chunks in the
            // part, not just those of the first.
            parts.back().LowestVertex = std::min(parts.back().LowestVertex, copy.LowestVertex);
            parts.back().HighestVertex = std::max(parts.back().HighestVertex, copy.HighestVertex);
        }

    _geometry.SetIndices(_stream);
    gl::SteadySendOff sendOff;
    const gl::Shader* current = nullptr;
    for (auto part = parts.begin(); part != parts.end(); ++part)
    {
        if (part->Shader && std::exchange(current, part->Shader) != part->Shader)
            part->Shader->Use();
        const std::size_t end = std::next(part) == parts.end() ? _stream.size() : std::next(part)->FirstIndex;
        _geometry.Draw(part->FirstIndex, end - part->FirstIndex, part->LowestVertex, part->HighestVertex);
        sendOff.Drawn((end - part->FirstIndex) / 3);
    }
    return _stream.size() / 3;
}

void StaticBatch::DrawCasters()
{
    // The whole exact world goes, a few chunks a draw, so that the stream stays small.
    constexpr std::size_t IndicesADraw = 1 << 16;
    _stream.clear();
    for (auto chunk = _chunks.begin(); chunk != _chunks.end(); ++chunk)
    {
        if (const Copy& exact = chunk->Copies.front(); chunk->CastsShadows)
            _stream.insert(_stream.end(), _indices.begin() + exact.FirstIndex, _indices.begin() + exact.EndIndex);
        // This stands outside the test for casters, so that what has gathered is still drawn when
        // the last chunk casts no shadow. Chunks go in whole, so a draw may exceed the limit.
        if (_stream.size() >= IndicesADraw || (std::next(chunk) == _chunks.end() && !_stream.empty()))
        {
            _geometry.SetIndices(_stream);
            _geometry.Draw(0, _stream.size());
            _stream.clear();
        }
    }
}

void StaticBatch::ReadTriangles(const std::function<void(const TriangleList&)>& read) const
{
    _geometry.Read([&](std::span<const std::byte> vertexBytes) {
        const std::span vertices(reinterpret_cast<const SurfaceVertex*>(vertexBytes.data()),
                                 vertexBytes.size() / sizeof(SurfaceVertex));
        read({vertices, _indices});
    });
}

void StaticBatch::SortBySunlight(std::span<const ESunlight> sunlight)
{
    if (sunlight.empty() && !_sorted)
        return;
    // Arrange appends to both lists, so they start empty, while the old ones still tell each
    // triangle's size.
    const std::vector<Facing> facings = std::exchange(_facings, {});
    const std::vector<Level> levels = std::exchange(_levels, {});
    _geometry.Read([&](std::span<const std::byte> vertexBytes) {
        const std::span vertices(reinterpret_cast<const SurfaceVertex*>(vertexBytes.data()),
                                 vertexBytes.size() / sizeof(SurfaceVertex));
        std::vector<Loose> loose;
        for (Chunk& chunk : _chunks)
            for (Copy& copy : chunk.Copies)
            {
                loose.clear();
                for (std::uint32_t facing = copy.FirstFacing; facing < copy.EndFacing; ++facing)
                {
                    std::uint32_t index = facings[facing].FirstIndex;
                    const std::uint32_t firstLevel = facing == 0 ? 0 : facings[facing - 1].EndLevel;
                    // Walks the old groups to recover each triangle with its size. An answer
                    // belongs to a triangle by its place in `_indices`, counted over all copies,
                    // so index 300 reads answer 100. Arrange rewrites only this copy's own range,
                    // so the answers for later copies still fit.
                    for (const Level& level :
                         std::span(levels).subspan(firstLevel, facings[facing].EndLevel - firstLevel))
                        for (; index < level.EndIndex; index += 3)
                            loose.push_back({{_indices[index], _indices[index + 1], _indices[index + 2]},
                                             level.Size,
                                             sunlight.empty() ? ESunlight::Mixed : sunlight[index / 3]});
                }
                Arrange(copy, loose, vertices);
            }
    });
    _sorted = !sunlight.empty();
    FitMemory();
}

void StaticBatch::Arrange(Copy& copy, std::vector<Loose>& triangles, std::span<const SurfaceVertex> vertices)
{
    std::array<std::array<std::size_t, FineFacings>, SunlightKinds> counts{};
    for (Loose& triangle : triangles)
    {
        const auto [a, b, c] = triangle.Corners;
        // The facing comes from the corners' winding rather than from the stored normals, which
        // may be smoothed and say nothing certain about which side shows.
        const Vector3 across =
            glm::cross(vertices[b].Position - vertices[a].Position, vertices[c].Position - vertices[a].Position);
        // A triangle with no area shows nothing, whichever way it is said to face.
        const float length = glm::length(across);
        triangle.Normal = length > 0 ? across / length : Axis::Up;
        triangle.Facing = FacingOf(triangle.Normal).first;
        ++counts[static_cast<std::size_t>(triangle.Sunlight)][triangle.Facing];
    }
    // If square 42 holds only three triangles of one sunlight, they move to 98, together with
    // those from other sparse squares of that face. Well-filled squares keep their own narrower
    // cone.
    for (Loose& triangle : triangles)
        if (counts[static_cast<std::size_t>(triangle.Sunlight)][triangle.Facing] < FewestInFacing)
            triangle.Facing = FacingOf(triangle.Normal).second;
    std::ranges::stable_sort(triangles, [](const Loose& a, const Loose& b) {
        return std::tie(a.Sunlight, a.Facing, b.Size) < std::tie(b.Sunlight, b.Facing, a.Size);
    });

    copy.FirstFacing = static_cast<std::uint32_t>(_facings.size());
    copy.LowestVertex = std::numeric_limits<std::uint32_t>::max();
    copy.HighestVertex = 0;
    // The triangles are written back over the copy's own range, so `triangles` must hold exactly
    // as many as the copy has.
    std::uint32_t index = copy.FirstIndex;
    for (auto group = triangles.begin(); group != triangles.end();)
    {
        const auto end = std::find_if(group, triangles.end(), [&](const Loose& triangle) {
            return triangle.Sunlight != group->Sunlight || triangle.Facing != group->Facing;
        });
        Vector3 sum(0);
        Extent box;
        const std::size_t levelsBefore = _levels.size();
        for (const Loose& triangle : std::span(group, end))
        {
            sum += triangle.Normal;
            for (const std::uint32_t corner : triangle.Corners)
            {
                box.Add(vertices[corner].Position);
                copy.LowestVertex = std::min(copy.LowestVertex, corner);
                copy.HighestVertex = std::max(copy.HighestVertex, corner);
                _indices[index++] = corner;
            }
            // Each group starts a level of its own, even if its first size equals the last one of
            // the group before; otherwise that group's end would run on into this one.
            if (_levels.size() == levelsBefore || _levels.back().Size != triangle.Size)
                _levels.push_back({triangle.Size, 0});
            _levels.back().EndIndex = index;
        }
        // Normals of one face of the cube never cancel out.
        const Vector3 axis = glm::normalize(sum);
        float nearest = 1;
        for (const Loose& triangle : std::span(group, end))
            nearest = std::min(nearest, Dot(triangle.Normal, axis));
        // The normal farthest from the axis sets the half angle. Rounding can push a cosine just
        // past 1, where the arc cosine has no value, hence the clamp.
        const float spread = std::acos(std::clamp(nearest, -1.0f, 1.0f)) + FacingMargin;
        const auto first = static_cast<std::uint32_t>(index - 3 * (end - group));
        _facings.push_back({axis, std::sin(spread), std::cos(spread), box.Center(), box.Radius(), first,
                            static_cast<std::uint32_t>(_levels.size()), group->Sunlight});
        group = end;
    }
    copy.EndFacing = static_cast<std::uint32_t>(_facings.size());
}

void StaticBatch::Renumber(Copy& copy, std::vector<SurfaceVertex>& vertices)
{
    if (copy.FirstIndex == copy.EndIndex)
        return;
    constexpr std::uint32_t Unplaced = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> places(copy.HighestVertex - copy.LowestVertex + 1, Unplaced);
    std::vector<SurfaceVertex> laidOut;
    for (std::uint32_t& index : std::span(_indices).subspan(copy.FirstIndex, copy.EndIndex - copy.FirstIndex))
    {
        // New places count up from the copy's lowest vertex and never need more room than it had.
        // With lowest 10, the indices 14 10 12, 12 10 15 become 10 11 12, 12 11 13, and the
        // highest is then 13. Arrange must have run first, as it finds the range.
        std::uint32_t& place = places[index - copy.LowestVertex];
        if (place == Unplaced)
        {
            place = copy.LowestVertex + static_cast<std::uint32_t>(laidOut.size());
            laidOut.push_back(vertices[index]);
        }
        index = place;
    }
    std::ranges::copy(laidOut, vertices.begin() + copy.LowestVertex);
    copy.HighestVertex = copy.LowestVertex + static_cast<std::uint32_t>(laidOut.size()) - 1;
}

void StaticBatch::FitMemory()
{
    _indices.shrink_to_fit();
    _facings.shrink_to_fit();
    _levels.shrink_to_fit();
}

std::span<const StaticBatch::Level> StaticBatch::LevelsOf(std::uint32_t facing) const
{
    // This works whatever order the copies were arranged in, because Arrange appends a group and
    // its levels together.
    const std::uint32_t first = facing == 0 ? 0 : _facings[facing - 1].EndLevel;
    return std::span(_levels).subspan(first, _facings[facing].EndLevel - first);
}

bool StaticBatch::Facing::FacesAway(const ViewPoint& view) const
{
    // A cone of a right angle or wider has some normal towards any eye.
    if (Cosine <= 0)
        return false;
    // With one direction of sight for all, only the cone counts: at a half angle of 30 degrees,
    // the axis must lie within 60 degrees of the view.
    if (view.IsFlat)
        return Dot(Axis, view.Forward) > Sine;
    // From the eye, the sphere fills a cone whose half angle has the sine Radius / distance. A triangle shows its back
    // where its normal stays within a right angle of the line of sight: so the two cones' half angles and the angle
    // between their axes must add up to less than that.
    const Vector3 toCenter = Center - view.Position;
    const float tangentSquared = Dot(toCenter, toCenter) - Radius * Radius;
    // The eye is inside the sphere or on it, so no cone of sight bounds the triangles.
    if (tangentSquared <= 0)
        return false;
    const float tangent = std::sqrt(tangentSquared);
    // The first test asks that the two half angles stay below a right angle together; past it the
    // sine falls again and the second would mislead. The second compares cosine with sine, both
    // times the distance. At distance 5, radius 3, tangent 4, sine 0.6 and cosine 0.8, the first
    // is 3.2 > 1.8, and the second needs a product above 4.8 out of at most 5.
    return Cosine * tangent > Sine * Radius && Dot(Axis, toCenter) > Sine * tangent + Cosine * Radius;
}

} // namespace vexmoor
