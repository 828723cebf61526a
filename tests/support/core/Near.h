/*
 * Compares vectors within a tolerance in tests and prints them readably when they differ.
 */
#pragma once

#include "engine/core/Math.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm
{

// GoogleTest finds PrintTo by argument-dependent lookup, hence glm's own namespace. A vector of 1,
// 2 and 3 prints as (1, 2, 3).
template <length_t Size> void PrintTo(const vec<Size, float>& vector, std::ostream* out)
{
    for (length_t i = 0; i < Size; ++i)
        *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

} // namespace glm

namespace vexmoor
{

/// EXPECT_THAT(position, Near(Vector3(1, 2, 3), 0.01f))
MATCHER_P2(Near, expected, tolerance, "")
{
    return Distance(arg, expected) <= tolerance;
}

} // namespace vexmoor
