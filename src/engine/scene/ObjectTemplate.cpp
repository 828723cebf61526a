/*
 * Turns a JSON file into the ObjectData tree of an ObjectTemplate. Load gives the parsed file to
 * an Expander, whose ExpandFile fills in parameters, gets the base from Extend and puts the file's
 * own keys over it with Apply. Extend calls ExpandFile for the file it names, and Apply calls
 * Extend for children, so the recursion follows both the chain of files and the tree. Pool names
 * met on the way gather in the Expander until Load takes them.
 */
#include "engine/scene/ObjectTemplate.h"

// A template is expanded once, when it is loaded: each JSON object is applied on top of an ObjectData, which starts
// empty or as the expansion of the file that it extends. Changing a child ("edit"), placing copies and extending are
// all this same step.

#include "engine/core/JsonMapping.h"

#include <cctype>

namespace vexmoor
{

namespace
{

// Counts nested extensions, not files: one more level than this is taken for a cycle, so an honest
// chain that deep fails too.
constexpr size_t DeepestExtension = 32;

// A file as parsed but not expanded, since each use may give it other arguments.
struct TreeFile
{
    static constexpr std::string_view Extension = ".json";
    static TreeFile Load(const ResourceFile& file) { return {Json::Parse(file.Bytes, file.FileName)}; }

    Json Tree;
};

/// Replaces every text "$name" by that parameter, and "${name}" inside a longer text by its text.
Json Substitute(const Json& json, const Json& parameters)
{
    if (json.IsString() && json.AsString().find('$') != std::string::npos)
    {
        // With speed = 5, "$speed" becomes the number 5 and "at ${speed}" the text "at 5".
        // "${speed}" alone also gives text, because no parameter is called "{speed}". A name that
        // matches nothing stays as written.
        std::string text = json.AsString();
        if (const Json* whole = text.starts_with('$') ? parameters.Find(text.substr(1)) : nullptr)
            return *whole;
        for (const auto& [name, value] : parameters.AsObject())
            text = ReplaceAll(text, "${" + name + "}", value.IsString() ? value.AsString() : value.Dump());
        return text;
    }
    if (json.IsArray())
    {
        Json::Array elements;
        for (const Json& element : json.AsArray())
            elements.push_back(Substitute(element, parameters));
        return elements;
    }
    if (json.IsObject())
    {
        // Only values are replaced; keys are copied as they are.
        Json::Object members;
        for (const auto& [key, value] : json.AsObject())
            members.push_back({key, Substitute(value, parameters)});
        return members;
    }
    return json;
}

// The first match below the object, depth first, or null. For "Arm/Hand", Hand may lie at any
// depth below Arm. If an Arm has no Hand below it, the search goes on inside it for another Arm
// with the whole path.
ObjectData* FindDescendant(ObjectData& object, std::string_view path)
{
    const size_t slash = path.find('/');
    for (ObjectData& child : object.Children)
    {
        ObjectData* found = nullptr;
        if (child.Name == path.substr(0, slash))
            found = slash == std::string_view::npos ? &child : FindDescendant(child, path.substr(slash + 1));
        if (!found)
            found = FindDescendant(child, path);
        if (found)
            return found;
    }
    return nullptr;
}

class Expander
{
public:
    explicit Expander(Resources& resources) : _resources(resources) {}

    ObjectData ExpandFile(const std::string& path, const Json& tree, const JsonReader* arguments)
    {
        const JsonContext context{.Source = path + ".json", .Library = &_resources, .Strict = true};
        Json substituted;
        // A file that declares no parameters and gets no arguments is read as it stands, with any
        // "$" in its texts left alone.
        if (tree.Find("params") || arguments)
            substituted = Substitute(tree, Parameters(JsonReader(tree, context), arguments));

        const JsonReader root(substituted.IsNull() ? tree : substituted, context);
        ObjectData object = Extend(root, root);
        // Set between the two steps: it replaces the name that came from the base, and a "name"
        // key in the file can still replace it in turn.
        object.Name = path.substr(path.rfind('/') + 1);
        Apply(root, object);
        return object;
    }

    std::vector<std::string> TakePools() { return std::move(_pools); }

private:
    static Json Parameters(const JsonReader& file, const JsonReader* arguments)
    {
        // Starts from the declared defaults and puts the arguments over them. An argument that the
        // file does not declare is an error, so a misspelt name does not pass unnoticed.
        Json parameters = Json::Object();
        if (const Json* declared = file.Value().Find("params"))
            parameters = JsonReader(*declared, file, "params").Members();
        if (arguments)
            for (const auto& [name, value] : arguments->Members())
            {
                if (!parameters.Find(name))
                    arguments->Fail(fmt::format("{} has no parameter \"{}\"", file.Context().Source, name));
                parameters.Set(name, value);
            }
        return parameters;
    }

    /// What `node` extends, given the arguments of `node` and, over those, of one of its copies.
    ObjectData Extend(const JsonReader& node, const JsonReader& copy)
    {
        std::string path;
        FieldReader(node).Read("extends", path);
        // Read second, so that a copy's own "extends" wins over the node's. For a plain node both
        // readers are the same and this changes nothing.
        FieldReader(copy).Read("extends", path);
        if (path.empty())
            return {};
        const auto* file = _resources.Load<TreeFile>(path);
        if (!file)
            node.Fail(fmt::format("there is no {}.json to extend", path));
        if (++_depth > DeepestExtension)
            node.Fail(fmt::format("{}.json extends itself", path));

        // The copy's arguments come last and win by name: {"a": 1, "b": 2} on the node and {"b":
        // 3} on the copy give a = 1, b = 3. With no arguments at all this stays null, and
        // ExpandFile is told so by a null pointer.
        Json arguments;
        for (const JsonReader* giver : {&node, &copy})
            if (const Json* with = giver->Value().Find("with"))
            {
                const JsonReader given(*with, *giver, "with");
                for (const auto& [name, value] : given.Members())
                    arguments.Set(name, value);
            }
        const JsonReader given(arguments, node, "with");
        ObjectData object = ExpandFile(path, file->Tree, arguments.IsNull() ? nullptr : &given);
        --_depth;
        return object;
    }

    // Keys take effect in the order in which Members() gives them. An "edit" therefore finds only
    // children that are there by then, from the base or from a "children" key before it.
    void Apply(const JsonReader& node, ObjectData& object)
    {
        for (const auto& [key, value] : node.Members())
        {
            const JsonReader member(value, node, std::string_view(key));
            // A capital first letter marks a component. The cast is needed because isupper is
            // undefined for negative char values.
            if (!key.empty() && std::isupper(static_cast<unsigned char>(key.front())))
                ApplyComponent(member, key, object);
            else if (key == "children")
                AddChildren(member, object);
            else if (key == "edit")
                Edit(member, object);
            else if (key == "pools")
                for (const Json& pool : member.Elements())
                    _pools.push_back(JsonReader(pool, node, "pools").Text());
            else if (key != "extends" && key != "with" && key != "params" && key != "copies")
                ApplyProperty(member, key, object);
        }
    }

    // Each key replaces what the base gave. An unknown one is an error, which catches misspelt
    // keys.
    static void ApplyProperty(const JsonReader& json, std::string_view key, ObjectData& object)
    {
        if (key == "name")
            ReadJson(json, object.Name);
        else if (key == "tag")
            ReadJson(json, object.Tag);
        else if (key == "layer")
            ReadJson(json, object.Layer);
        else if (key == "active")
            ReadJson(json, object.Active);
        else if (key == "position")
            ReadJson(json, object.Position);
        else if (key == "rotation")
            ReadJson(json, object.Rotation);
        else if (key == "scale")
            ReadJson(json, object.Scale);
        else
            json.Fail("an object has no such property");
    }

    static void ApplyComponent(const JsonReader& json, const std::string& key, ObjectData& object)
    {
        // Null takes away a component that the base brought in. The whole key must match,
        // including any "#" label.
        if (json.Value().IsNull())
        {
            std::erase_if(object.Components, [&](const ComponentData& component) { return component.Key == key; });
            return;
        }
        const std::string& source = json.Context().Source;
        const auto existing = std::ranges::find(object.Components, key, &ComponentData::Key);
        if (existing == object.Components.end())
        {
            object.Components.push_back({key, json.Members(), source});
            return;
        }
        // Merged field by field: fields that are not named here keep the value they had.
        for (const auto& [field, value] : json.Members())
            existing->Fields.Set(field, value);
        // Gives "B.json over A.json" when B changes a component from A; a further change from B
        // leaves the text as it is.
        if (!existing->Source.starts_with(source))
            existing->Source = source + " over " + existing->Source;
    }

    void AddChildren(const JsonReader& children, ObjectData& parent)
    {
        size_t index = 0;
        for (const Json& element : children.Elements())
        {
            const JsonReader node(element, children, index++);
            // A bare text is short for an object that only extends that file. The index has
            // already moved on, hence the minus one.
            if (element.IsString())
                AddChild(JsonReader(Json::Object{{"extends", element}}, children, index - 1), parent);
            else if (const Json* copies = element.Find("copies"))
                AddCopies(node, JsonReader(*copies, node, "copies"), parent);
            else
                AddChild(node, parent);
        }
    }

    void AddChild(const JsonReader& node, ObjectData& parent)
    {
        ObjectData child = Extend(node, node);
        Apply(node, child);
        parent.Children.push_back(std::move(child));
    }

    void AddCopies(const JsonReader& node, const JsonReader& copies, ObjectData& parent)
    {
        // Expanded once without any copy's changes; each copy starts out from this.
        ObjectData original = Extend(node, node);
        Apply(node, original);
        size_t index = 0;
        for (const Json& element : copies.Elements())
        {
            const JsonReader copy(element, copies, index++);
            // The reference stays valid because nothing below adds to this parent's children
            // before the next round.
            ObjectData& child = parent.Children.emplace_back(original);
            if (element.IsArray())
            {
                Place(copy, child);
                continue;
            }
            // Arguments are worked in while a file is expanded, so they cannot be changed in the
            // finished original. Such a copy is built anew from its base, with the node's keys
            // over it and its own keys last.
            if (element.Find("with") || element.Find("extends"))
            {
                child = Extend(node, copy);
                Apply(node, child);
            }
            Apply(copy, child);
        }
    }

    static void Place(const JsonReader& json, ObjectData& object)
    {
        std::vector<float> numbers;
        ReadJson(json, numbers);
        if (numbers.size() < 3 || numbers.size() > 5)
            json.Fail("expected [x, y, z], then perhaps a yaw and a scale");
        // The position is replaced, but yaw and scale add to what is there: [1, 0, 2, 90, 2] on an
        // object of scale 1.5 puts it at (1, 0, 2), turns it by 90 about the up axis and makes its
        // scale 3.
        object.Position = {numbers[0], numbers[1], numbers[2]};
        if (numbers.size() > 3)
            object.Rotation = AngleAxis(numbers[3], Axis::Up) * object.Rotation;
        if (numbers.size() > 4)
            object.Scale *= numbers[4];
    }

    void Edit(const JsonReader& edits, ObjectData& object)
    {
        // Edits run one after another, so a later path is looked up in the tree as the earlier
        // ones left it. An edit can hold components, children and further edits, but Apply passes
        // over "extends" in it.
        for (const auto& [path, changes] : edits.Members())
        {
            const JsonReader edit(changes, edits, std::string_view(path));
            ObjectData* target = FindDescendant(object, path);
            if (!target)
                edit.Fail("there is no such object to edit");
            Apply(edit, *target);
        }
    }

    Resources& _resources;
    std::vector<std::string> _pools;
    // How many Extend calls are open right now, including those made for children inside an
    // extended file.
    size_t _depth = 0;
};

} // namespace

ObjectTemplate ObjectTemplate::Load(const ResourceFile& file)
{
    Expander expander(file.Library);
    ObjectData root = expander.ExpandFile(file.Path, Json::Parse(file.Bytes, file.FileName), nullptr);
    // Overrides even a "name" key at the root, because pools look templates up by file name.
    root.Name = file.Name();
    return {file.Path, std::move(root), expander.TakePools()};
}

} // namespace vexmoor
