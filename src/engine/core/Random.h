#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <iterator>
#include <memory>

namespace vexmoor
{

/// A seeded source of chance; the same seed gives the same numbers on every platform.
class Random
{
public:
    explicit Random(uint64_t seed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;
    ~Random();

    /// In [min, max); `min` when the two are equal.
    int Range(int min, int max);
    /// In [a, b]; the bounds may be reversed.
    float Range(float a, float b);
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();

    /// One element of a list that is not empty.
    template <class List> auto& Pick(List& list)
    {
        return *std::next(std::begin(list), Range(0, static_cast<int>(std::size(list))));
    }

private:
    struct Generator;
    std::unique_ptr<Generator> _generator;
};

} // namespace vexmoor
