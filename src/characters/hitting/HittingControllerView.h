#pragma once

#include "characters/hitting/EHittingLogicUnit.h"
#include "frame/binder/View.h"

namespace vexmoor
{

class HitCollider;

class HittingControllerView final : public View<EHittingLogicUnit>
{
public:
    static constexpr float FreePlaceOffsetFromPlayer = 2;
    static constexpr float RaycastDistance = 2.5f;

    /// The id of the character whose avatar this is.
    int Id() const { return _id; }

private:
    void OnCreated() override;
    void BinderInitialize() override;
    Vector3 FindFreePlace() const;

    int _id = 0;
    Handle<HitCollider> _hitCollider;
};

} // namespace vexmoor
