#pragma once

// The dependency-injection container. An interface is bound to a class, of which one instance is made on first use, or
// to an object that exists already. A class says what it needs by taking references in its constructor: the container
// counts the parameters and resolves each by its type, from left to right. Whatever it makes belongs to its arena, and
// since an object is finished after its dependencies, it is also freed before them.

#include "engine/core/Arena.h"

#include <map>
#include <tuple>
#include <type_traits>
#include <typeindex>

namespace vexmoor
{

class Engine;

class Container
{
public:
    /// `Engine`, `Arena`, `Random`, `Resources` and the container itself are bound from the start.
    Container(Engine& engine, Arena& arena);
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// The last type is the class and those before it are its interfaces: `Bind<IFoo, IBar, Foo>()` makes one Foo for
    /// both, `Bind<Foo>()` binds it as itself. Binding again replaces; who holds the old instance keeps it.
    template <class... Types> void Bind()
    {
        using Class = std::tuple_element_t<sizeof...(Types) - 1, std::tuple<Types...>>;
        Single& single = AddSingle([](Container& container) -> void* { return &container.Create<Class>(); });
        const auto bind = [&]<class T>() {
            if constexpr (sizeof...(Types) == 1 || !std::is_same_v<T, Class>)
                Add(Key<T>(), single, [](void* made) -> void* { return static_cast<T*>(static_cast<Class*>(made)); });
        };
        (bind.template operator()<Types>(), ...);
    }

    /// Binds an object that outlives its users.
    template <class T> T& BindInstance(std::type_identity_t<T>& instance)
    {
        AddInstance(Key<T>(), &instance);
        return instance;
    }

    /// Binds each type to the instance that another container resolves for it.
    template <class... Types> void BindFrom(Container& other) { (BindInstance<Types>(other.Resolve<Types>()), ...); }

    /// Throws an error that names the chain of requests when a binding is missing or the chain is a cycle.
    template <class T> T& Resolve() { return *static_cast<T*>(Resolve(Key<std::remove_const_t<T>>())); }
    /// Null when it is not bound.
    template <class T> T* TryResolve() { return _bindings.contains(Key<T>()) ? &Resolve<T>() : nullptr; }

    /// A new object, bound to nothing. The given arguments are the constructor's first; the rest are resolved.
    template <class T, class... Args> T& Create(Args&&... args)
    {
        static_assert(!std::is_abstract_v<T>, "This class leaves a method of its interfaces unimplemented.");
        return Construct<T>(std::index_sequence<>(), std::forward<Args>(args)...);
    }

    /// Disposes, in this order, each of these services that is bound and has been made.
    template <class... Types> void DisposeEach()
    {
        const auto dispose = [](auto* service) {
            if (service)
                service->Dispose();
        };
        (dispose(static_cast<Types*>(Existing(Key<Types>()))), ...);
    }

private:
    using Make = void* (*)(Container&);
    using Upcast = void* (*)(void*);

    struct Single
    {
        Make Maker = nullptr;
        void* Instance = nullptr;
        bool IsBeingMade = false;
    };

    struct Binding
    {
        Single* Source;
        Upcast Cast;
    };

    /// Stands for one constructor argument and turns into whichever reference the parameter wants.
    template <class Consumer, size_t> struct Dependency
    {
        template <class T>
            requires(std::is_class_v<T> && !std::is_same_v<std::remove_const_t<T>, Consumer>)
        operator T&() const
        {
            return Owner.Resolve<T>();
        }
        Container& Owner;
    };

    static constexpr size_t MostDependencies = 48;

    /// By pointer, so that a type which is only declared can be resolved too.
    template <class T> static const std::type_info& Key() { return typeid(T*); }

    template <class T, size_t... Index, class... Args> T& Construct(std::index_sequence<Index...>, Args&&... args)
    {
        constexpr size_t Count = sizeof...(Index);
        if constexpr (std::is_constructible_v<T, Args..., Dependency<T, Index>...>)
            // Braces, because only they fix the order in which the arguments are resolved.
            return _arena.Adopt(std::unique_ptr<T>(new T{std::forward<Args>(args)..., Dependency<T, Index>{*this}...}));
        else if constexpr (Count < MostDependencies)
            return Construct<T>(std::make_index_sequence<Count + 1>(), std::forward<Args>(args)...);
        else
            static_assert(Count == 0, "No public constructor takes the given arguments followed only by references.");
    }

    Single& AddSingle(Make maker);
    void Add(const std::type_info& key, Single& source, Upcast cast);
    void AddInstance(const std::type_info& key, void* instance);
    void* Resolve(const std::type_info& key);
    void* Existing(const std::type_info& key) const;
    [[noreturn]] void Fail(const char* problem, const std::type_info& key) const;

    Arena& _arena;
    std::vector<std::unique_ptr<Single>> _singles;
    std::map<std::type_index, Binding> _bindings;
    std::vector<const std::type_info*> _requests;
};

} // namespace vexmoor
