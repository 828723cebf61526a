#pragma once

// Sorting the merged world by sunlight reads the whole static shadow map back from the device and checks every
// triangle against it: far longer than a frame. So it is done a bounded piece a frame, starting with the frame after
// the map was drawn, while the world is drawn as merged, reading the map everywhere: the same picture, only dearer.

#include "engine/render/Sunlight.h"

#include <optional>

namespace vexmoor
{

class Shadows;
class StaticBatch;

class SunlightSorting
{
public:
    /// Does the next piece: the triangles' first look, one band of the map, or at last the sort itself. Tells whether
    /// the batch is sorted now. The batch and the static map must be those of the first step.
    bool Step(StaticBatch& batch, const Shadows& shadows);

private:
    std::optional<SunlightSorter> _sorter;
    int _nextBand = 0;
};

} // namespace vexmoor
