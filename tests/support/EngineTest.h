#pragma once

#include "engine/core/Resources.h"
#include "engine/scene/Engine.h"
#include "support/core/CapturedLog.h"
#include "support/core/Near.h"

#include <gtest/gtest.h>

namespace vexmoor
{

/// tests/fixtures, then what the game ships with.
std::vector<std::string> TestResourceRoots();

/// A fixture with one engine that has no window and runs on a stepped clock. It can own callbacks.
class EngineTest : public testing::Test, public Tracked
{
protected:
    static constexpr float FrameTime = 1.0f / 30;

    void RunFrames(int count);
    void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when it does not within that much game time.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Makes the objects of a template that is written out in the test.
    GameObject& Instantiate(std::string json);

    CapturedLog log;
    Resources resources{TestResourceRoots()};
    Engine engine{resources};

private:
    int _writtenTemplates = 0;
};

} // namespace vexmoor
