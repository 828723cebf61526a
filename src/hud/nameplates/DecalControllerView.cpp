/*
 * Holds the nameplates under one parent and settles which of them can be read where they crowd.
 * The controller announces a new plate through the binder, and it is attached here. The late
 * update then takes the active plates from near to far, fades those that a nearer readable one
 * covers, and reorders them for drawing. Destroying the view tells the controller to dispose of
 * itself.
 */
#include "hud/nameplates/DecalControllerView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Rect.h"
#include "hud/nameplates/DecalView.h"

namespace vexmoor
{

VX_COMPONENT(DecalControllerView);

namespace
{

/// Plates that merely touch, or meet by a hair as the view sways, both stay readable.
constexpr float TolerancePixels = 2;

bool Overlap(const ui::Box& one, const ui::Box& other)
{
    // The size of the shared area, negative on an axis where there is a gap. Plates spanning 0 to
    // 100 and 99 to 200 across share 1 pixel, which is within the tolerance, so they do not
    // overlap.
    const Vector2 overlap = glm::min(one.Max(), other.Max()) - glm::max(one.Min, other.Min);
    return overlap.x > TolerancePixels && overlap.y > TolerancePixels;
}

} // namespace

void DecalControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("decalsParent", _decalsParent);
}

void DecalControllerView::BinderInitialize()
{
    _binder.AddListenerObject(EDecalLogicUnit::AddNewDecal,
                              [this](GameObject& decal) { ui::Rect::Of(decal).AttachTo(*_decalsParent); });
}

void DecalControllerView::OnLateUpdate(float deltaTime)
{
    // Gathered into a list of its own, since the reordering at the end changes the parent's
    // children.
    std::vector<DecalView*> shown;
    for (GameObject* plate : _decalsParent->Children())
        if (auto* decal = plate->GetComponent<DecalView>(); decal && plate->IsActiveSelf())
            shown.push_back(decal);
    std::ranges::stable_sort(shown, std::less(), &DecalView::SeenDistance);

    std::vector<ui::Box> clear;
    for (DecalView* decal : shown)
    {
        const std::optional<ui::Box> box = decal->InkedBox();
        const bool isCovered =
            box && std::ranges::any_of(clear, [&](const ui::Box& nearer) { return Overlap(nearer, *box); });
        // Only readable plates can cover others. If A covers B, and B alone overlaps C, then C
        // stays readable.
        if (box && !isCovered)
            clear.push_back(*box);
        decal->FadeCovered(isCovered, deltaTime);
    }
    // The farthest first, so that one fading out is drawn under the plate that covers it.
    for (size_t index = 0; index < shown.size(); ++index)
        if (GameObject& plate = shown[shown.size() - 1 - index]->Object(); plate.SiblingIndex() != index)
            plate.SetSiblingIndex(index);
}

void DecalControllerView::OnDestroyed()
{
    _binder.InvokeEvent(EDecalLogicUnit::DestroyByView);
}

} // namespace vexmoor
