#pragma once

namespace vexmoor
{

class Container;

// What Deathmatch and Survival do alike at a battle's end, around the results window they both show.

/// Reckons the local player's place and reward, credits the reward and writes both into the results window.
void SettleRankAndReward(Container& container);

/// Once the results window is closed the battle counts as one more game played, and the player leaves it.
void LeaveAfterResults(Container& container);

} // namespace vexmoor
