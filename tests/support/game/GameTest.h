#pragma once

#include "support/core/CapturedLog.h"
#include "support/core/Near.h"
#include "support/game/Playground.h"

#include <gtest/gtest.h>

namespace vexmoor
{

/// A base of its own, so that the log is caught from before the first client starts until the last has ended.
struct WithCapturedLog
{
    CapturedLog log;
};

/// The fixture of played tests. It can own callbacks; a warning or an error that it does not take from `log` fails it.
class GameTest : public testing::Test, public WithCapturedLog, public Playground, public Tracked
{
protected:
    explicit GameTest(uint32_t seed = 1) : Playground(seed) {}
};

} // namespace vexmoor
