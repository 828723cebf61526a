#pragma once

#include "engine/core/Math.h"

#include <string>

namespace vexmoor
{

/// A place to appear at: a marker's pose when the record was made.
struct SpawnPointInfo
{
    Vector3 Position;
    Quaternion Rotation;
    /// The marker's name, which need not be unique.
    std::string Id;
};

} // namespace vexmoor
