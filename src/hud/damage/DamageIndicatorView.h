#pragma once

#include "engine/ui/Image.h"
#include "frame/binder/View.h"
#include "hud/damage/IDamageIndicator.h"

namespace vexmoor
{

class DamageIndicatorView final : public View<EDamageIndicatorLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    void OnEnabled() override;
    void ShowHit(const DamageIndicatorData& hit);
    void LightArrow(int direction);

    Handle<ui::Image> _imageHit;
    /// Clockwise, starting with the one for a hit from ahead.
    std::vector<Handle<ui::Image>> _imageDirection;
};

} // namespace vexmoor
