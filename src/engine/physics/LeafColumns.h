#pragma once

// The leaves of the scenery tree by the squares of ground that they stand over. A search that crosses only a few
// squares (a drop to the ground under a walker, a bullet's step) takes its candidates from them instead of walking the
// tree from the top.
//
// It finds what the walk finds, in the same order. A branch's bounds hold those of everything below it, so a leaf that
// a search meets is met by all the branches above it: the walk reaches exactly the leaves that the search meets on
// their own. The candidates are therefore tested one by one in the order of the walk, and a square need only list
// more leaves than that, never fewer.

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace vexmoor
{

class LeafColumns
{
public:
    /// A leaf's bounds seen from above, and its place in the walk of the tree.
    struct Leaf
    {
        double MinX = 0;
        double MinZ = 0;
        double MaxX = 0;
        double MaxZ = 0;
        std::size_t Rank = 0;
    };

    void Build(std::span<const Leaf> leaves);
    /// The ranks of the leaves that may stand over that area, in the order of the walk; false, with nothing
    /// gathered, when the area crosses too many squares to be worth it.
    bool Gather(double minX, double minZ, double maxX, double maxZ, std::vector<std::size_t>& ranks) const;

private:
    struct Span
    {
        long First = 0;
        long Last = -1;
    };

    Span Columns(double min, double max, double origin, long count) const;

    double _originX = 0;
    double _originZ = 0;
    long _countX = 0;
    long _countZ = 0;
    /// Where each square's list begins in `_ranks`; one more entry than there are squares.
    std::vector<std::size_t> _starts;
    std::vector<std::size_t> _ranks;
    /// Leaves over so much ground that they are candidates everywhere: the terrain.
    std::vector<std::size_t> _everywhere;
};

} // namespace vexmoor
