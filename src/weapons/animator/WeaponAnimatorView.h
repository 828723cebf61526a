#pragma once

#include "frame/binder/View.h"
#include "weapons/animator/WeaponAnimatorController.h"

namespace vexmoor
{

class Animator;

/// On every weapon model's root. Field: "animator".
class WeaponAnimatorView final : public View<EWeaponAnimatorLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    /// A resting animator drops a trigger; it would otherwise act on it whenever it next runs.
    void Trigger(std::string_view name);

    Handle<Animator> _animator;
};

} // namespace vexmoor
