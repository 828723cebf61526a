/*
 * Keeps the bindings and makes each bound object when it is first resolved. Several keys can share
 * one Single, so whichever is asked for first makes the instance for all of them. A maker calls
 * back into Resolve for its constructor's references, and the stack of open requests follows that
 * recursion for error messages.
 */
#include "frame/container/Container.h"

#include "engine/core/TypeName.h"
#include "engine/scene/Engine.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vexmoor
{

namespace
{

std::string NameOfKey(const std::type_info& key)
{
    // Keys are the types of pointers, so the name ends in an asterisk, which is cut off here.
    std::string name = TypeName(key);
    name.pop_back();
    return name;
}

} // namespace

Container::Container(Engine& engine, Arena& arena) : _arena(arena)
{
    BindInstance<Engine>(engine);
    BindInstance<Arena>(arena);
    BindInstance<Random>(engine.GetRandom());
    BindInstance<Resources>(engine.GetResources());
    BindInstance<Container>(*this);
}

Container::~Container() = default;

Container::Single& Container::AddSingle(Make maker)
{
    // Each Single has its own allocation because bindings point to it, and those pointers must
    // survive the growth of the vector.
    return *_singles.emplace_back(std::make_unique<Single>(Single{.Maker = maker}));
}

void Container::Add(const std::type_info& key, Single& source, Upcast cast)
{
    _bindings.insert_or_assign(key, Binding{&source, cast});
}

void Container::AddInstance(const std::type_info& key, void* instance)
{
    Single& single = AddSingle(nullptr);
    single.Instance = instance;
    Add(key, single, [](void* same) { return same; });
}

void* Container::Resolve(const std::type_info& key)
{
    const auto found = _bindings.find(key);
    if (found == _bindings.end())
        Fail("Nothing is bound to", key);
    // Copied, because a constructor may bind this key anew.
    const Binding binding = found->second;
    Single& single = *binding.Source;
    if (single.Instance)
        return binding.Cast(single.Instance);
    // Still being made and asked for again means that its own constructor arguments need it.
    if (single.IsBeingMade)
        Fail("A cycle of dependencies leads back to", key);

    // Runs on success and on failure alike. After a throw the instance is still null, so a later
    // request tries again.
    const auto finish = [&] {
        single.IsBeingMade = false;
        _requests.pop_back();
    };
    single.IsBeingMade = true;
    _requests.push_back(&key);
    try
    {
        single.Instance = single.Maker(*this);
    }
    catch (...)
    {
        finish();
        throw;
    }
    finish();
    return binding.Cast(single.Instance);
}

void* Container::Existing(const std::type_info& key) const
{
    const auto found = _bindings.find(key);
    // Does not make anything, so disposing services cannot create one just to dispose it.
    void* instance = found == _bindings.end() ? nullptr : found->second.Source->Instance;
    return instance ? found->second.Cast(instance) : nullptr;
}

void Container::Fail(const char* problem, const std::type_info& key) const
{
    // If A needs B and B needs an unbound C, the chain reads "A -> B -> " and the message ends it
    // with C.
    std::string chain;
    for (const std::type_info* request : _requests)
        chain += NameOfKey(*request) + " -> ";
    throw std::logic_error(fmt::format("Error. {0} {1} (asked for as {2}{1}).", problem, NameOfKey(key), chain));
}

} // namespace vexmoor
