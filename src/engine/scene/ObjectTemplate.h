#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/scene/Layer.h"

namespace vexmoor
{

struct ComponentData
{
    /// The type's name, followed by "#" and a label where an object has several of one type.
    std::string Key;
    Json Fields;
    /// The files that gave it fields, for error messages.
    std::string Source;
};

/// One object of a template, with everything that it extends worked in.
struct ObjectData
{
    std::string Name;
    std::string Tag;
    std::optional<ELayer> Layer;
    bool Active = true;
    Vector3 Position;
    Quaternion Rotation;
    Vector3 Scale{1};
    std::vector<ComponentData> Components;
    std::vector<ObjectData> Children;
};

/// A scene or a template: a tree of objects to make copies of. docs/objects.md describes the format.
struct ObjectTemplate
{
    static constexpr std::string_view Extension = ".json";
    static ObjectTemplate Load(const ResourceFile& file);

    /// Its file's name, which its copies and its pool go by.
    const std::string& Name() const { return Root.Name; }

    std::string Path;
    ObjectData Root;
    /// The templates, or folders of them, that a scene spawns by name.
    std::vector<std::string> Pools;
};

} // namespace vexmoor
