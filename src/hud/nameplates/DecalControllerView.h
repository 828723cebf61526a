#pragma once

#include "frame/binder/View.h"
#include "hud/nameplates/IDecalController.h"

namespace vexmoor
{

/// The container of the nameplates. Once they are placed it keeps them apart: where two would overlap, the nearer
/// character's is read and the farther one's fades out, and the nearer ones are drawn on top.
class DecalControllerView final : public View<EDecalLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OnLateUpdate(float deltaTime) override;
    void OnDestroyed() override;

    Handle<GameObject> _decalsParent;
};

} // namespace vexmoor
