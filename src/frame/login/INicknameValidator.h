#pragma once

#include <string>
#include <string_view>

namespace vexmoor
{

class INicknameValidator
{
public:
    virtual ~INicknameValidator() = default;

    /// Accepts 4 to 12 Latin letters and digits. `error` becomes the translated reason, or empty.
    virtual bool Validate(std::string_view nickname, std::string& error) const = 0;
};

} // namespace vexmoor
