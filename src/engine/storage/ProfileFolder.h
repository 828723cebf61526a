#pragma once

#include <filesystem>

namespace vexmoor
{

/// The folder that holds everything kept between runs.
class ProfileFolder
{
public:
    /// Creates the folder when it is missing.
    explicit ProfileFolder(std::filesystem::path path);

    /// `$XDG_DATA_HOME/vexmoor`, or its usual place under the home folder.
    static std::filesystem::path DefaultPath();

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path SettingsFile() const { return _path / "settings.db"; }
    std::filesystem::path AnalyticsFile() const { return _path / "analytics.jsonl"; }

private:
    std::filesystem::path _path;
};

} // namespace vexmoor
