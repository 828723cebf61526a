#pragma once

#include <string>
#include <string_view>

namespace vexmoor
{

/// Everything kept between runs. Texts are signed, so one that was edited outside the game reads as the default.
class IPlayerPrefsSecure
{
public:
    virtual ~IPlayerPrefsSecure() = default;

    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Writes to disk now rather than at the end of the frame.
    virtual void Save() = 0;
};

} // namespace vexmoor
