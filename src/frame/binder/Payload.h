#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vexmoor
{

/// What one binder message carries: a typed pointer to the sender's own value, good for the length of the call.
class Payload
{
public:
    Payload() = default;

    /// A null pointer is no payload.
    template <class T> explicit Payload(T* value)
    {
        if (!value)
            return;
        using Plain = std::remove_const_t<T>;
        _value = const_cast<Plain*>(value);
        _type = &typeid(Plain);
        _isConst = std::is_const_v<T>;
        if constexpr (std::is_polymorphic_v<T>)
            _throwPointer = [](void* object) { throw static_cast<Plain*>(object); };
    }

    /// The value as a listener's parameter: a value, a reference, a pointer (null for no payload), a string_view of a
    /// string or a span of a vector. Throws a PayloadMismatch for any other type.
    template <class Parameter> decltype(auto) As() const
    {
        using Plain = std::remove_cvref_t<Parameter>;
        if constexpr (std::is_pointer_v<Plain>)
            return _value ? &Get<std::remove_pointer_t<Plain>>() : nullptr;
        else if constexpr (std::is_same_v<Plain, std::string_view>)
            return std::string_view(Get<const std::string>());
        else if constexpr (IsSpan<Plain>)
        {
            const auto* list = Find<const std::vector<typename Plain::value_type>>();
            return list ? Plain(*list) : Plain(Get<const Plain>());
        }
        else if constexpr (std::is_lvalue_reference_v<Parameter>)
            return Get<std::remove_reference_t<Parameter>>();
        else
            return Get<const Plain>();
    }

private:
    template <class T>
    static constexpr bool IsSpan = requires { requires std::is_same_v<T, std::span<typename T::element_type>>; };

    template <class T> T* Find() const
    {
        if (!_value || (_isConst && !std::is_const_v<T>))
            return nullptr;
        if (*_type == typeid(T))
            return static_cast<T*>(_value);
        // Catching is the only portable way to reach a base class of a type that is known only at run time.
        if constexpr (std::is_polymorphic_v<T>)
            if (_throwPointer)
                try
                {
                    _throwPointer(_value);
                }
                catch (T* base)
                {
                    return base;
                }
                catch (...)
                {
                    return nullptr;
                }
        return nullptr;
    }

    template <class T> T& Get() const
    {
        T* value = Find<T>();
        if (!value)
            ThrowMismatch(typeid(T));
        return *value;
    }

    [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

    void* _value = nullptr;
    const std::type_info* _type = nullptr;
    void (*_throwPointer)(void*) = nullptr;
    bool _isConst = false;
};

/// Thrown by Payload::As; the binder adds the name of the unit.
struct PayloadMismatch
{
    std::string Description;
};

} // namespace vexmoor
