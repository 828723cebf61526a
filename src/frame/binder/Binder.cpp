/*
 * Carries calls between a logic binder and a view binder through one shared Link. After Join has
 * created it, each side adds listeners to its own list with Listen and calls those of the other
 * side with Invoke. Dispose on either side empties both lists.
 */
#include "frame/binder/Binder.h"

#include "engine/core/Log.h"
#include "engine/core/TypeName.h"

#include <stdexcept>

namespace vexmoor::detail
{

/// Each side's listeners, by slot. A listener expires with the binder that added it.
struct BinderBase::Link
{
    std::array<std::vector<Action<const Payload&>>, 2> Listeners;
};

BinderBase::~BinderBase() = default;

size_t BinderBase::Slot(EForm form, int unit)
{
    // Each unit takes Count slots in a row, one per form: with a Count of 3, unit 2 and form 1
    // give 2 * 3 + 1 = 7.
    return static_cast<size_t>(unit) * static_cast<size_t>(EForm::Count) + static_cast<size_t>(form);
}

void BinderBase::Dispose()
{
    if (_link)
        _link->Listeners = {};
    // Emptied before its handlers run, so a second Dispose does not call them again.
    std::exchange(OnDispose, {})();
}

void BinderBase::Listen(EForm form, int unit, Action<const Payload&> listener)
{
    if (!_link)
        throw std::logic_error(fmt::format("Error. Listener for {} added before BinderInitialize.", _nameOfUnit(unit)));
    auto& listeners = _link->Listeners[_side];
    const size_t slot = Slot(form, unit);
    if (slot >= listeners.size())
        listeners.resize(slot + 1);
    // An Object listener may be replaced; for the other forms a second one is an error.
    if (form != EForm::Object && listeners[slot])
        throw std::logic_error(fmt::format("Error. Action for logicUnit: {} already exists", _nameOfUnit(unit)));
    listeners[slot] = std::move(listener);
}

void BinderBase::Invoke(EForm form, int unit, const Payload& payload) const
{
    if (!_link)
        return;
    // Sides are 0 and 1, so 1 - _side is the other one.
    const auto& listeners = _link->Listeners[1 - _side];
    const size_t slot = Slot(form, unit);
    if (slot >= listeners.size() || !listeners[slot])
    {
        constexpr std::array FormNames{"Object", "Vector2", "Vector3"};
        Log::Warning("Warning. Action with {} for {} does not exist", FormNames[static_cast<size_t>(form)],
                     _nameOfUnit(unit));
        return;
    }
    // A payload of the wrong type shows only when the listener runs; the error is thrown again
    // with the unit's name. Other exceptions pass through unchanged.
    try
    {
        listeners[slot](payload);
    }
    catch (const PayloadMismatch& mismatch)
    {
        throw std::logic_error(
            fmt::format("Error. {}::{} {}.", TypeName(_unitType), _nameOfUnit(unit), mismatch.Description));
    }
}

void BinderJoint::Join(BinderBase& logic, BinderBase* view)
{
    if (!view)
        throw std::logic_error(fmt::format("Error. View for logicUnit: {} - is nullable.", TypeName(logic._unitType)));
    // Both own the Link together, so it lasts as long as either holds it. Joining again starts
    // with empty lists.
    logic._link = view->_link = std::make_shared<BinderBase::Link>();
    view->_side = 1;
}

} // namespace vexmoor::detail
