#pragma once

#include <chrono>

namespace vexmoor
{

struct LaunchFigures
{
    /// From the process's start to its hub's being installed, whose first frame comes next.
    double SecondsToHub = 0;
    /// Of the whole process, its private relay and the software renderer's threads included.
    double PeakMib = 0;
};

/// Runs the real game, straight into Survival, for that long after the battle is installed. Call it before this
/// program starts any thread.
LaunchFigures MeasureLaunch(std::chrono::seconds battleTime);

} // namespace vexmoor
