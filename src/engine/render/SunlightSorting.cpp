/*
 * Builds the sorter on the first step, shows it one band on each later one, and then sorts the
 * batch.
 */
#include "engine/render/SunlightSorting.h"

#include "engine/render/Shadows.h"
#include "engine/render/StaticBatch.h"

namespace vexmoor
{

bool SunlightSorting::Step(StaticBatch& batch, const Shadows& shadows)
{
    if (!_sorter)
    {
        batch.ReadTriangles([&](const TriangleList& triangles) { _sorter.emplace(shadows.StaticLayout(), triangles); });
        return false;
    }
    if (_nextBand < shadows.StaticBands())
    {
        // Counting on with the read shows each band once: with 3 bands, the fifth step sorts.
        shadows.ReadStaticBand(_nextBand++, [&](const StaticShadowBand& band) {
            batch.ReadTriangles([&](const TriangleList& triangles) { _sorter->Look(band, triangles); });
        });
        return false;
    }
    batch.SortBySunlight(_sorter->Sunlight());
    return true;
}

} // namespace vexmoor
