#pragma once

#include "engine/core/Math.h"

namespace vexmoor
{

class IBot;

/// Swings the body part of the way towards the point, and the weapon and the head all of the way.
void TurnTowards(IBot& bot, Vector3 point, float deltaTime);
/// Towards a point far off in that direction.
void TurnAlong(IBot& bot, Vector3 direction, float deltaTime);

/// Whether it holds a weapon that is ready, and is past the protection of its spawn.
bool CanShoot(const IBot& bot);
void ShootIfAble(IBot& bot);

} // namespace vexmoor
