#pragma once

#include "engine/web/ILinkOpener.h"

#include <vector>

namespace vexmoor
{

/// Keeps a test from starting a browser: `engine.Add<ILinkOpener, RecordedLinks>()`.
struct RecordedLinks final : ILinkOpener
{
    void Open(const std::string& url) override { Opened.push_back(url); }

    std::vector<std::string> Opened;
};

} // namespace vexmoor
