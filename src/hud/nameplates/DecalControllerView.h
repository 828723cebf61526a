#pragma once

#include "frame/binder/View.h"
#include "hud/nameplates/IDecalController.h"

namespace vexmoor
{

class DecalControllerView final : public View<EDecalLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OnDestroyed() override;

    Handle<GameObject> _decalsParent;
};

} // namespace vexmoor
