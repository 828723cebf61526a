#pragma once

#include <string>

namespace vexmoor
{

class ILinkOpener
{
public:
    virtual ~ILinkOpener() = default;

    /// Hands a web or store link to the system's browser or store.
    virtual void Open(const std::string& url) = 0;
};

} // namespace vexmoor
