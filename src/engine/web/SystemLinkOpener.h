#pragma once

#include "engine/web/ILinkOpener.h"

#include <string_view>

namespace vexmoor
{

/// Starts the system's opener directly, with the link as its only argument: no shell reads it.
class SystemLinkOpener final : public ILinkOpener
{
public:
    /// Parts of a link can come from a remote document, so it must be a web or store link of visible ASCII characters.
    static bool IsAllowed(std::string_view url);

    void Open(const std::string& url) override;
};

} // namespace vexmoor
