/*
 * Works out where the profile folder belongs and makes it, with its missing parents, on
 * construction.
 */
#include "engine/storage/ProfileFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

namespace vexmoor
{

ProfileFolder::ProfileFolder(std::filesystem::path path) : _path(std::move(path))
{
    // With an error code the call reports failure without throwing its own exception, and a folder
    // that already exists is no failure.
    std::error_code failure;
    std::filesystem::create_directories(_path, failure);
    if (failure)
        throw std::runtime_error(
            fmt::format("The profile folder {} cannot be made: {}.", _path.string(), failure.message()));
}

std::filesystem::path ProfileFolder::DefaultPath()
{
    // The desktop's convention is to ignore a relative data folder.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome == '/')
        return std::filesystem::path(dataHome) / "vexmoor";
    // An empty HOME counts as unset, as it would give a path relative to the working directory.
    if (const char* home = std::getenv("HOME"); home && *home != '\0')
        return std::filesystem::path(home) / ".local/share/vexmoor";
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set: name a folder with --profile.");
}

} // namespace vexmoor
