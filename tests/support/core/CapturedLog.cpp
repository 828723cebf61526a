/*
 * Collects log lines in memory and, when destroyed, turns those above mere information that are
 * still held into test failures. Take removes lines before that, which is how a test accepts them.
 */
#include "support/core/CapturedLog.h"

#include <gtest/gtest.h>

#include <map>

namespace vexmoor
{

CapturedLog::~CapturedLog()
{
    // Grouped by text, so a warning repeated in every frame gives one failure with its count.
    std::map<std::string, int> unexpected;
    for (const Line& line : _lines)
        if (line.Level != ELogLevel::Info)
            ++unexpected[line.Text];
    for (const auto& [text, count] : unexpected)
        ADD_FAILURE() << "Unexpected in the log (" << count << "x): " << text;
}

void CapturedLog::Write(ELogLevel level, std::string_view text)
{
    _lines.push_back({level, std::string(text)});
}

int CapturedLog::Take(std::string_view text)
{
    return static_cast<int>(
        std::erase_if(_lines, [&](const Line& line) { return line.Text.find(text) != std::string::npos; }));
}

} // namespace vexmoor
