#pragma once

// Logic-Binder-View. A feature's logic (plain code) and its view (a component) never refer to each other. Each has a
// binder; BinderExtension::Bind joins the two, and from then on what one side invokes runs the listener that the other
// side added for that unit, at once. The units are the members of the feature's own described enum.

#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "frame/binder/Payload.h"

namespace vexmoor
{

namespace detail
{

/// The only parameter of a method or lambda; void when it has none.
template <class Function> struct ParameterOf : ParameterOf<decltype(&Function::operator())>
{
};
template <class R, class C, class... Args> struct ParameterOf<R (C::*)(Args...) const> : ParameterOf<R (C::*)(Args...)>
{
};
template <class R, class C> struct ParameterOf<R (C::*)()> : std::type_identity<void>
{
};
template <class R, class C, class Arg> struct ParameterOf<R (C::*)(Arg)> : std::type_identity<Arg>
{
};

/// All of a binder that does not depend on the unit enum.
class BinderBase : public Tracked
{
public:
    ~BinderBase() override;

    /// Whether it has ever been joined. Until then invoking does nothing.
    bool IsBound() const { return _link != nullptr; }
    /// Ends the pair: both sides lose their listeners, so invoking only warns from now on.
    void Dispose();

    Event<> OnDispose;

protected:
    enum class EForm
    {
        Object,
        Vector2,
        Vector3,
        Count
    };
    using NameOfUnit = std::string (*)(int);

    BinderBase(const std::type_info& unitType, NameOfUnit nameOfUnit) : _unitType(unitType), _nameOfUnit(nameOfUnit) {}

    void Listen(EForm form, int unit, Action<const Payload&> listener);
    void Invoke(EForm form, int unit, const Payload& payload) const;

private:
    friend struct BinderJoint;
    struct Link;

    static size_t Slot(EForm form, int unit);

    const std::type_info& _unitType;
    NameOfUnit _nameOfUnit;
    std::shared_ptr<Link> _link;
    size_t _side = 0;
};

struct BinderJoint
{
    /// Gives two binders a new, empty link. Throws when there is no view.
    static void Join(BinderBase& logic, BinderBase* view);
};

} // namespace detail

template <DescribedEnum Unit> class Binder final : public detail::BinderBase
{
public:
    Binder() : BinderBase(typeid(Unit), [](int unit) { return EnumName(static_cast<Unit>(unit)); }) {}

    /// Sets the unit's listener, replacing an earlier one. Its parameter, if it has one, says what the payload is
    /// (see Payload::As).
    template <class Lambda> void AddListenerObject(Unit unit, Lambda listener)
    {
        Add<EForm::Object, Lambda>(unit, std::move(listener));
    }
    template <class Owner, class Method> void AddListenerObject(Unit unit, Owner* owner, Method method)
    {
        Add<EForm::Object, Method>(unit, Calling(owner, method));
    }

    // Vectors travel apart from other payloads, and a second listener for one unit is an error.

    template <class Lambda> void AddListenerVector2(Unit unit, Lambda listener)
    {
        Add<EForm::Vector2, Lambda>(unit, std::move(listener));
    }
    template <class Owner, class Method> void AddListenerVector2(Unit unit, Owner* owner, Method method)
    {
        Add<EForm::Vector2, Method>(unit, Calling(owner, method));
    }
    template <class Lambda> void AddListenerVector3(Unit unit, Lambda listener)
    {
        Add<EForm::Vector3, Lambda>(unit, std::move(listener));
    }
    template <class Owner, class Method> void AddListenerVector3(Unit unit, Owner* owner, Method method)
    {
        Add<EForm::Vector3, Method>(unit, Calling(owner, method));
    }

    /// Runs the other side's listener, or warns when it has none.
    void InvokeEvent(Unit unit) const { Invoke(EForm::Object, static_cast<int>(unit), {}); }

    /// Nothing is copied. A pointer or a Handle sends what it points to, and any kind of text is sent as a string.
    template <class T> void InvokeEvent(Unit unit, T&& payload) const
    {
        using Plain = std::remove_cvref_t<T>;
        const int index = static_cast<int>(unit);
        if constexpr (std::is_null_pointer_v<Plain>)
            InvokeEvent(unit);
        else if constexpr (std::is_convertible_v<T, std::string_view> && !std::is_same_v<Plain, std::string>)
            InvokeEvent(unit, std::string(payload));
        else if constexpr (std::is_pointer_v<Plain>)
            Invoke(EForm::Object, index, Payload(payload));
        else if constexpr (requires { Handle(payload.Get()); })
            InvokeEvent(unit, payload.Get());
        else
            Invoke(FormOf<Plain>, index, Payload(&payload));
    }

    /// A callback that invokes the unit without a payload, for a button: `OnClick += _binder.Invoker(Unit::Close)`.
    Action<> Invoker(Unit unit) const
    {
        return {this, [this, unit] { InvokeEvent(unit); }};
    }

private:
    template <class T>
    static constexpr EForm FormOf = std::is_same_v<T, Vector2>   ? EForm::Vector2
                                    : std::is_same_v<T, Vector3> ? EForm::Vector3
                                                                 : EForm::Object;

    template <class Owner, class Function> static auto Calling(Owner* owner, Function function)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return [owner, function](auto&&... payload) { (owner->*function)(payload...); };
        else
            return function;
    }

    template <EForm Form, class Declared, class Function> void Add(Unit unit, Function function)
    {
        using Parameter = typename detail::ParameterOf<Declared>::type;
        static_assert(
            std::is_void_v<Parameter> || FormOf<std::remove_cvref_t<Parameter>> == Form,
            "A Vector2 or Vector3 needs AddListenerVector2 or AddListenerVector3, anything else AddListenerObject.");
        auto listener = [function = std::move(function)]([[maybe_unused]] const Payload& payload) mutable {
            if constexpr (std::is_void_v<Parameter>)
                function();
            else
                function(payload.As<Parameter>());
        };
        Listen(Form, static_cast<int>(unit), {this, std::move(listener)});
    }
};

/// The logic side. A feature's interface derives from it, and its controller uses `_binder`.
template <class Unit> class ILogic
{
public:
    virtual ~ILogic() = default;

protected:
    /// Adds the listeners. The view has added its own by now.
    virtual void BinderInitialize() {}

    Binder<Unit> _binder;

private:
    friend class BinderExtension;
};

/// The view side; components derive from View<Unit>. The pair ends when the view is destroyed.
template <class Unit> class IView
{
public:
    virtual ~IView() { _binder.Dispose(); }

protected:
    /// Adds the listeners. A pooled view gets this call again for each new logic.
    virtual void BinderInitialize() {}

    Binder<Unit> _binder;

private:
    friend class BinderExtension;
};

class BinderExtension
{
public:
    /// Joins the two, then initialises the view and after it the logic. Throws when there is no view.
    template <class Unit> static void Bind(ILogic<Unit>& logic, IView<std::type_identity_t<Unit>>* view)
    {
        detail::BinderJoint::Join(logic._binder, view ? &view->_binder : nullptr);
        view->BinderInitialize();
        logic.BinderInitialize();
    }
    template <class Unit> static void Bind(ILogic<Unit>& logic, IView<std::type_identity_t<Unit>>& view)
    {
        Bind(logic, &view);
    }
    template <class Unit, class ViewClass> static void Bind(ILogic<Unit>& logic, const Handle<ViewClass>& view)
    {
        Bind(logic, view.Get());
    }
};

} // namespace vexmoor
