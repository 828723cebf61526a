#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

namespace vexmoor
{

/// Catches this thread's log while it lives. A warning or an error that the test has not taken fails the test.
class CapturedLog final : public ILogSink
{
public:
    ~CapturedLog() override;

    void Write(ELogLevel level, std::string_view text) override;

    /// Takes every line that holds the text, and tells how many there were.
    int Take(std::string_view text);

private:
    struct Line
    {
        ELogLevel Level;
        std::string Text;
    };

    std::vector<Line> _lines;
    LogScope _scope{this};
};

} // namespace vexmoor
