/*
 * Finds files under an ordered list of root folders and keeps each parsed resource in a cache
 * keyed by type and path. A load looks in the cache first, then reads the bytes, from an override
 * or the first root that has the file, and hands them to the type's own loader. That loader may
 * call back into the library for other resources, so a stack of running loads catches circles.
 */
#include "engine/core/Resources.h"

#include "engine/core/Files.h"
#include "engine/core/Json.h"

#include <fmt/core.h>

#include <algorithm>

namespace vexmoor
{

namespace fs = std::filesystem;

namespace
{

// Refuses absolute paths, backslashes, zero bytes and any ".." segment. "a/../b" is refused
// although it would end inside, while "a..b" passes because only whole segments count.
bool StaysInsideRoot(std::string_view path)
{
    const auto segments = Split(path, '/');
    return !path.starts_with('/') && path.find_first_of(std::string_view("\\\0", 2)) == std::string_view::npos &&
           std::ranges::find(segments, "..") == segments.end();
}

} // namespace

Resources::Resources(std::vector<std::string> roots) : _roots(std::move(roots)) {}

Resources::~Resources() = default;

std::vector<std::string> Resources::ShippedRoots()
{
    return {ProgramFolder() / "assets", ProgramFolder() / "data"};
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) const
{
    if (!StaysInsideRoot(folder))
        return {};
    // The set merges a path found under several roots into one entry and sorts the result.
    std::set<std::string> paths;
    for (const std::string& root : _roots)
    {
        // A root without this folder yields an empty walk through the error code instead of an
        // exception.
        std::error_code absent;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / folder, absent))
            if (const std::string name = entry.path().lexically_relative(root); name.ends_with(extension))
                paths.insert(name.substr(0, name.size() - extension.size()));
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::ReadFile(std::string_view fileName) const
{
    // Overrides win over the disk, skip the path check and are not recorded in `_filesRead`.
    if (const auto found = _overrides.find(fileName); found != _overrides.end())
        return found->second;
    if (StaysInsideRoot(fileName))
        for (const std::string& root : _roots)
            if (auto bytes = vexmoor::ReadFile(fs::path(root) / fileName))
            {
                _filesRead.insert(fs::path(root) / fileName);
                return bytes;
            }
    return std::nullopt;
}

void Resources::Override(std::string fileName, std::string bytes)
{
    _overrides.insert_or_assign(std::move(fileName), std::move(bytes));
}

const void* Resources::Load(std::type_index type, std::string_view path, std::string_view extension,
                            Loaded (*load)(const ResourceFile&))
{
    Key key(type, path);
    // A cached resource returns before any file is read, so a later Override no longer affects it.
    if (const auto found = _loaded.find(key); found != _loaded.end())
        return found->second.get();

    const std::string fileName = fmt::format("{}{}", path, extension);
    auto bytes = ReadFile(fileName);
    if (!bytes)
    {
        _filesMissing.insert(fileName);
        return nullptr;
    }
    // If a.x loads b.x and b.x asks for a.x again, a.x is not in `_loaded` yet but still in
    // `_loading`; without this check the two would recurse without end.
    if (std::ranges::find(_loading, key) != _loading.end())
        throw DataError(fileName + ": it includes itself");

    _loading.push_back(key);
    try
    {
        Loaded resource = load({*this, key.second, fileName, std::move(*bytes)});
        _loading.pop_back();
        // The map owns the resource through a pointer, so its address stays the same as more
        // entries arrive.
        return _loaded.emplace(std::move(key), std::move(resource)).first->second.get();
    }
    catch (...)
    {
        _loading.pop_back();
        throw;
    }
}

void Resources::ThrowMissing(std::string_view path, std::string_view extension)
{
    throw DataError(fmt::format("{}{}: there is no such file", path, extension));
}

} // namespace vexmoor
