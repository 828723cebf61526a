/*
 * Copies the kit's progress to the fill image on each update, from the start event until the stop
 * event or until the kit is nearly done.
 */
#include "weapons/aidkits/AidKitsView.h"

#include "contracts/weapons/IAidKit.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Image.h"

namespace vexmoor
{

VX_COMPONENT(AidKitsView);

namespace
{

constexpr float FullTolerance = 0.01f;

} // namespace

void AidKitsView::ReadFields(FieldReader& fields)
{
    fields.Require("fillImage", _fillImage);
}

void AidKitsView::BinderInitialize()
{
    using enum EAidsControllerLogicUnit;
    _binder.AddListenerObject(StartAidButtonAnimation, [this](const IAidKit& aidKit) { _aidKit = &aidKit; });
    _binder.AddListenerObject(StopAidButtonAnimation, this, &AidKitsView::Reset);
}

void AidKitsView::OnUpdate(float /*deltaTime*/)
{
    if (!_aidKit)
        return;
    _fillImage->SetFillAmount(_aidKit->Progress());
    // Progress of 0.995 is within 0.01 of 1 and resets the image; 0.98 is not.
    if (std::abs(_aidKit->Progress() - 1) < FullTolerance)
        Reset();
}

void AidKitsView::Reset()
{
    // Without the pointer OnUpdate does nothing until the next start event, so a kit whose use has
    // ended is not read again.
    _aidKit = nullptr;
    _fillImage->SetFillAmount(0);
}

} // namespace vexmoor
