#pragma once

// Files of the game, loaded by type and by a path without extension. A resource type names its extension and reads
// itself:
//     static constexpr std::string_view Extension = ".mesh";
//     static Mesh Load(const ResourceFile& file);   // throws a DataError
// Resources never change once loaded and stay as long as the library, so a `const T*` is the way to hold one, and
// several engines may share a library.

#include "engine/core/Strings.h"

#include <concepts>
#include <memory>
#include <set>
#include <typeindex>

namespace vexmoor
{

class Resources;

struct ResourceFile
{
    /// For the other resources that this one names.
    Resources& Library;
    /// As it was asked for: "Sounds/Common/click".
    std::string Path;
    /// With its extension, for error messages.
    std::string FileName;
    std::string Bytes;

    /// The last segment of the path: "click".
    std::string Name() const { return Path.substr(Path.rfind('/') + 1); }
};

template <class T>
concept Resource = requires(const ResourceFile& file) {
    { T::Extension } -> std::convertible_to<std::string_view>;
    { T::Load(file) } -> std::same_as<T>;
};

class Resources
{
public:
    /// The folders are searched in order.
    explicit Resources(std::vector<std::string> roots);
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
    ~Resources();

    /// The folders that the game ships with: the built assets, then the data they are made from.
    static std::vector<std::string> ShippedRoots();

    /// Null when there is none, or the path leads outside the roots. A damaged file throws a DataError.
    template <Resource T> const T* Load(std::string_view path)
    {
        return static_cast<const T*>(Load(typeid(T), path, T::Extension, [](const ResourceFile& file) -> Loaded {
            return {new T(T::Load(file)), [](const void* resource) { delete static_cast<const T*>(resource); }};
        }));
    }

    /// As Load, but a missing file throws a DataError too.
    template <Resource T> const T& Require(std::string_view path)
    {
        const T* resource = Load<T>(path);
        if (!resource)
            ThrowMissing(path, T::Extension);
        return *resource;
    }

    /// Everything of this type in a folder and its sub-folders, ordered by path.
    template <Resource T> std::vector<const T*> LoadAll(std::string_view folder)
    {
        std::vector<const T*> resources;
        for (const std::string& path : List(folder, T::Extension))
            resources.push_back(&Require<T>(path));
        return resources;
    }

    /// The paths that LoadAll would load.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
    /// A file's bytes, by its name with extension; none when there is no such file.
    std::optional<std::string> ReadFile(std::string_view fileName) const;
    /// Where on disk each file read so far lies, for build steps that must know what they depend on.
    const std::set<std::string>& FilesRead() const { return _filesRead; }
    /// The files that Load or Require was asked for and did not find, for a walk through the game that must not
    /// draw a hole where a picture belongs.
    const std::set<std::string>& FilesMissing() const { return _filesMissing; }
    /// Lets a text stand in for a file that has not been loaded yet.
    void Override(std::string fileName, std::string bytes);

private:
    using Loaded = std::unique_ptr<const void, void (*)(const void*)>;
    using Key = std::pair<std::type_index, std::string>;

    const void* Load(std::type_index type, std::string_view path, std::string_view extension,
                     Loaded (*load)(const ResourceFile&));
    [[noreturn]] static void ThrowMissing(std::string_view path, std::string_view extension);

    std::vector<std::string> _roots;
    StringMap<std::string> _overrides;
    std::map<Key, Loaded> _loaded;
    std::vector<Key> _loading;
    mutable std::set<std::string> _filesRead;
    std::set<std::string> _filesMissing;
};

/// A data file, not yet parsed.
struct TextAsset
{
    static constexpr std::string_view Extension = ".json";
    static TextAsset Load(const ResourceFile& file) { return {file.Name(), file.FileName, file.Bytes}; }

    std::string Name;
    std::string FileName;
    std::string Text;
};

/// A file of plain lines.
struct PlainText
{
    static constexpr std::string_view Extension = ".txt";
    static PlainText Load(const ResourceFile& file) { return {file.Bytes}; }

    std::string Text;
};

} // namespace vexmoor
