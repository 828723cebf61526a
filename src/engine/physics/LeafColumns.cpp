#include "engine/physics/LeafColumns.h"

#include <algorithm>
#include <cmath>

namespace vexmoor
{

namespace
{

/// Metres along a square's side: about a room, or a few steps of a bullet.
constexpr double Side = 4;
/// Squares along a side at most; beyond them, the outermost squares hold the rest.
constexpr long MostSquaresAlong = 512;
/// A leaf over more squares than this is listed once, for all of them.
constexpr long MostSquaresOfLeaf = 64;
/// A search over more squares than this walks the tree instead.
constexpr long MostSquaresOfSearch = 64;

} // namespace

LeafColumns::Span LeafColumns::Columns(double min, double max, double origin, long count) const
{
    const double first = std::floor((min - origin) / Side);
    const double last = std::floor((max - origin) / Side);
    if (!(first <= last))
        return {};
    return {static_cast<long>(std::clamp(first, 0.0, static_cast<double>(count - 1))),
            static_cast<long>(std::clamp(last, 0.0, static_cast<double>(count - 1)))};
}

void LeafColumns::Build(std::span<const Leaf> leaves)
{
    _starts.clear();
    _ranks.clear();
    _everywhere.clear();
    _countX = _countZ = 0;
    if (leaves.empty())
        return;

    double minX = leaves.front().MinX;
    double minZ = leaves.front().MinZ;
    double maxX = leaves.front().MaxX;
    double maxZ = leaves.front().MaxZ;
    for (const Leaf& leaf : leaves)
    {
        minX = std::min(minX, leaf.MinX);
        minZ = std::min(minZ, leaf.MinZ);
        maxX = std::max(maxX, leaf.MaxX);
        maxZ = std::max(maxZ, leaf.MaxZ);
    }
    _originX = minX;
    _originZ = minZ;
    const auto along = [](double length) {
        return std::clamp(static_cast<long>(std::floor(length / Side)) + 1, 1L, MostSquaresAlong);
    };
    _countX = along(maxX - minX);
    _countZ = along(maxZ - minZ);

    // Counted first, then filled, so that every square's list lies in one array.
    std::vector<std::pair<Span, Span>> spans;
    spans.reserve(leaves.size());
    _starts.assign(static_cast<std::size_t>(_countX * _countZ) + 1, 0);
    for (const Leaf& leaf : leaves)
    {
        const Span xs = Columns(leaf.MinX, leaf.MaxX, _originX, _countX);
        const Span zs = Columns(leaf.MinZ, leaf.MaxZ, _originZ, _countZ);
        const long squares = (xs.Last - xs.First + 1) * (zs.Last - zs.First + 1);
        // Bounds that are not numbers lie in no square; listing them everywhere leaves the verdict to the search.
        if (squares <= 0 || squares > MostSquaresOfLeaf)
        {
            _everywhere.push_back(leaf.Rank);
            spans.emplace_back();
            continue;
        }
        spans.emplace_back(xs, zs);
        for (long z = zs.First; z <= zs.Last; ++z)
            for (long x = xs.First; x <= xs.Last; ++x)
                ++_starts[static_cast<std::size_t>(z * _countX + x) + 1];
    }
    for (std::size_t square = 1; square < _starts.size(); ++square)
        _starts[square] += _starts[square - 1];
    _ranks.resize(_starts.back());
    std::vector<std::size_t> filled(_starts.begin(), _starts.end() - 1);
    for (std::size_t i = 0; i < leaves.size(); ++i)
    {
        const auto& [xs, zs] = spans[i];
        for (long z = zs.First; z <= zs.Last; ++z)
            for (long x = xs.First; x <= xs.Last; ++x)
                _ranks[filled[static_cast<std::size_t>(z * _countX + x)]++] = leaves[i].Rank;
    }
}

bool LeafColumns::Gather(double minX, double minZ, double maxX, double maxZ, std::vector<std::size_t>& ranks) const
{
    ranks.clear();
    if (_countX == 0 || !std::isfinite(minX) || !std::isfinite(minZ) || !std::isfinite(maxX) || !std::isfinite(maxZ))
        return false;
    const Span xs = Columns(minX, maxX, _originX, _countX);
    const Span zs = Columns(minZ, maxZ, _originZ, _countZ);
    if ((xs.Last - xs.First + 1) * (zs.Last - zs.First + 1) > MostSquaresOfSearch)
        return false;
    // A square's own list is in the order of the walk already.
    const auto listOf = [&](long x, long z) {
        const auto square = static_cast<std::size_t>(z * _countX + x);
        return std::span(_ranks).subspan(_starts[square], _starts[square + 1] - _starts[square]);
    };
    if (xs.First == xs.Last && zs.First == zs.Last)
    {
        const std::span<const std::size_t> list = listOf(xs.First, zs.First);
        ranks.resize(list.size() + _everywhere.size());
        std::ranges::merge(list, _everywhere, ranks.begin());
        return true;
    }
    ranks = _everywhere;
    for (long z = zs.First; z <= zs.Last; ++z)
        for (long x = xs.First; x <= xs.Last; ++x)
        {
            const std::span<const std::size_t> list = listOf(x, z);
            ranks.insert(ranks.end(), list.begin(), list.end());
        }
    std::ranges::sort(ranks);
    ranks.erase(std::ranges::unique(ranks).begin(), ranks.end());
    return true;
}

} // namespace vexmoor
