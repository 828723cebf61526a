#pragma once

#include "engine/geometry/MeshCanvas.h"

namespace vexmoor
{

/// The solid of a `box`, `cylinder`, `cone`, `sphere`, `lathe`, `loft`, `prism` or `beam` line; nothing for any other.
std::optional<Solid> ReadSolid(Statement& statement);

void DrawWall(Statement& statement, MeshCanvas& canvas, const Pen& pen);
void DrawRoof(Statement& statement, MeshCanvas& canvas, const Pen& pen);
void DrawTerrain(Statement& statement, MeshCanvas& canvas, const Pen& pen);

} // namespace vexmoor
