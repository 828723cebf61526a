/*
 * Registers component types by name and resolves the references in scene data. Each ComponentType
 * links itself into a list as it is constructed, Create looks names up in a map made from that
 * list, and ResolveObject finds objects relative to the one being read.
 */
#include "engine/scene/ComponentFields.h"

#include "engine/core/TypeName.h"

namespace vexmoor
{

namespace
{

// Constant-initialised to null, so registrations in different .cpp files may run in any order.
constinit const ComponentType* lastLinkedType = nullptr;

} // namespace

ComponentType::ComponentType(std::string_view name, Factory factory) noexcept
    : _name(name), _factory(factory), _next(std::exchange(lastLinkedType, this))
{
}

std::unique_ptr<Component> ComponentType::Create(std::string_view name)
{
    static const auto factories = [] {
        std::map<std::string_view, Factory> byName;
        for (const ComponentType* type = lastLinkedType; type; type = type->_next)
            if (!byName.emplace(type->_name, type->_factory).second)
                throw std::logic_error(fmt::format("Error. Two components are named {}.", type->_name));
        return byName;
    }();
    const auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

GameObject* ResolveObject(const JsonReader& json)
{
    if (json.Value().IsNull())
        return nullptr;
    const std::string& path = json.Text();
    if (path == ".")
        return json.Context().Self;
    // For "Label" read on Panel/Icon, this tries below Icon, Icon itself, below Panel, then Panel.
    // It ends at the root, so other roots are not searched.
    for (GameObject* scope = json.Context().Self; scope; scope = scope->Parent())
    {
        if (GameObject* found = scope->Find(path))
            return found;
        if (scope->Name() == path)
            return scope;
    }
    json.Fail(fmt::format("there is no object \"{}\"", path));
}

void FailMissingComponent(const JsonReader& json, const GameObject& object, const std::type_info& type)
{
    json.Fail(fmt::format("\"{}\" has no {}", object.Name(), TypeName(type)));
}

} // namespace vexmoor
