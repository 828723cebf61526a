#pragma once

#include "frame/binder/View.h"
#include "weapons/aidkits/IAidKitsController.h"

namespace vexmoor
{

class IAidKit;

namespace ui
{
class Image;
}

/// Fills the HUD's aid-kit button while a kit is in use. Field: "fillImage".
class AidKitsView final : public View<EAidsControllerLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OnUpdate(float deltaTime) override;
    void Reset();

    Handle<ui::Image> _fillImage;
    const IAidKit* _aidKit = nullptr;
};

} // namespace vexmoor
