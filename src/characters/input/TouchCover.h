#pragma once

#include "engine/core/Math.h"

namespace vexmoor
{

class Component;

/// Whether a window, or anything else on another of the screen's canvases, takes a touch at that point. The controls
/// that read the raw touches ask this, since those include every finger on the screen.
bool IsCoveredByWindow(const Component& control, Vector2 position);

} // namespace vexmoor
