/*
 * Turns a template into live objects. Build creates objects and components from the root down,
 * noting each component with its data; the constructor then reads the fields, and Awaken runs the
 * hooks in the same order. The notes point into the template, so it must outlive the builder.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

TreeBuilder::TreeBuilder(Engine& engine, const ObjectData& root) : _engine(engine)
{
    try
    {
        Build(root, nullptr);
        // A second pass, so that the whole tree exists before the first field is read.
        for (const auto& [component, data] : _components)
            ReadFields(*component, *data);
    }
    catch (...)
    {
        // Still null if creating the root itself threw.
        if (_root)
            _root->Destroy();
        throw;
    }
}

void TreeBuilder::Awaken()
{
    for (const auto& [component, data] : _components)
        component->Create();
    for (const auto& [component, data] : _components)
        component->Refresh();
}

GameObject& TreeBuilder::Build(const ObjectData& data, GameObject* parent)
{
    GameObject& object = _engine.CreateObject(data.Name, parent);
    // Set before anything below can throw, so that the constructor can destroy a half-built tree.
    if (!parent)
        _root = &object;
    object._tag = data.Tag;
    // A child without a layer takes its parent's, which is already final because children are
    // built last.
    object._layer = data.Layer.value_or(parent ? parent->_layer : ELayer::Default);
    object._local = {data.Position, data.Rotation, data.Scale};
    object._activeSelf = data.Active;
    object._activeInHierarchy = object._activeInHierarchy && data.Active;

    for (const ComponentData& each : data.Components)
    {
        // The part from '#' on only tells keys apart: "Light" and "Light#2" both make a Light.
        // Without a '#', find gives npos and the whole key is used.
        auto component = ComponentType::Create(std::string_view(each.Key).substr(0, each.Key.find('#')));
        if (!component && _engine.Options().IgnoreUnknownComponents)
            continue;
        if (!component)
            throw DataError(fmt::format("{}: {}: unknown component {}", each.Source, object.Path(), each.Key));
        component->_object = &object;
        _components.emplace_back(component.get(), &each);
        object._components.push_back(std::move(component));
    }
    for (const ObjectData& child : data.Children)
        Build(child, &object);
    return object;
}

void TreeBuilder::ReadFields(Component& component, const ComponentData& data) const
{
    const JsonContext context{
        .Source = data.Key, .Library = &_engine.GetResources(), .Self = &component.Object(), .Strict = true};
    try
    {
        const JsonReader json(data.Fields, context);
        FieldReader fields(json);
        fields.Read("enabled", component._enabled);
        component.ReadFields(fields);
        fields.Finish();
    }
    catch (const DataError& error)
    {
        // Puts the source and the object's path in front, since the inner error only knows the
        // fields.
        throw DataError(fmt::format("{}: {}: {}", data.Source, component.Object().Path(), error.what()));
    }
}

} // namespace vexmoor
