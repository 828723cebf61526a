#pragma once

// What a component's .cpp file includes to make it usable in scenes and templates:
//
//     VX_COMPONENT(RadarView);
//
//     void RadarView::ReadFields(FieldReader& fields)
//     {
//         fields.Require("imageMap", _imageMap).Read("radius", _radius);
//     }
//
// A field is anything that JsonMapping.h reads, or a Handle to an object or component of the same tree.

#include "engine/core/JsonMapping.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

/// One entry of the list of component types. The list is linked before main() and never changes after.
class ComponentType
{
public:
    using Factory = std::unique_ptr<Component> (*)();

    ComponentType(std::string_view name, Factory factory) noexcept;
    ComponentType(const ComponentType&) = delete;
    ComponentType& operator=(const ComponentType&) = delete;

    /// Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);

private:
    std::string_view _name;
    Factory _factory;
    const ComponentType* _next;
};

#define VX_COMPONENT(Type)                                                                                             \
    static const ::vexmoor::ComponentType Type##Registration(                                                          \
        #Type, [] { return std::unique_ptr<::vexmoor::Component>(new Type); })

/// The object that a field names: "." for the component's own, or a name or path searched below the component's
/// object first, then below each of its ancestors in turn. Null for JSON null.
GameObject* ResolveObject(const JsonReader& json);
[[noreturn]] void FailMissingComponent(const JsonReader& json, const GameObject& object, const std::type_info& type);

template <class T> void ReadJson(const JsonReader& json, Handle<T>& handle)
{
    GameObject* object = ResolveObject(json);
    if constexpr (std::same_as<T, GameObject>)
        handle = object;
    else
    {
        handle = object ? object->GetComponent<T>() : nullptr;
        if (object && !handle)
            FailMissingComponent(json, *object, typeid(T));
    }
}

} // namespace vexmoor
