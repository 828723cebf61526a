#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vexmoor
{

class ISecurityDataProvider
{
public:
    virtual ~ISecurityDataProvider() = default;

    /// Opens an envelope, {"hash": ..., "data": ...}: the plain document, or none when anything about it is wrong.
    virtual std::optional<std::string> GetDataFromJson(std::string_view jsonData) const = 0;
};

} // namespace vexmoor
