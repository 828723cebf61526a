#pragma once

#include "engine/ui/DrawList.h"

namespace vexmoor::ui
{

class Canvas;

/// Adds all that is visible on a canvas, magnified by `zoom` about the origin of its pixels.
void DrawCanvas(DrawList& list, const Canvas& canvas, float zoom = 1);

} // namespace vexmoor::ui
