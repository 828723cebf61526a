#pragma once

namespace vexmoor
{

class Engine;

/// Runs frames by the real clock until the engine quits, sleeping to keep its target frame rate (0 for no limit).
/// It goes on while the window is minimised, since a battle does not wait.
void RunMainLoop(Engine& engine);

} // namespace vexmoor
