/*
 * Holds the opacity and press settings of object groups, combines them up the hierarchy, and fades
 * a group over several frames.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Canvas.h"

namespace vexmoor::ui
{

VX_COMPONENT(CanvasGroup);
VX_COMPONENT(Fader);

void CanvasGroup::SetShown(bool shown)
{
    _alpha = shown ? 1 : 0;
    _isInteractable = shown;
    _blocksPresses = shown;
}

void CanvasGroup::ReadFields(FieldReader& fields)
{
    bool shown = true;
    // Read first, since it sets the defaults for alpha and blocking that the explicit fields below
    // may override.
    fields.Read("shown", shown);
    // It stays interactable: some views show a window by its alpha and its blocking alone.
    _alpha = shown ? 1 : 0;
    _blocksPresses = shown;
    fields.Read("alpha", _alpha).Read("interactable", _isInteractable).Read("blocks", _blocksPresses);
}

GroupState GroupState::Of(const GameObject& object)
{
    if (!object.IsActiveInHierarchy() || object.IsDestroyed())
        return {0, false, false};
    GroupState state;
    // The walk includes the canvas object's own group and ends there. Two nested groups at alpha
    // 0.5 give 0.25.
    for (const GameObject* each = &object; each; each = each->GetComponent<Canvas>() ? nullptr : each->Parent())
        if (const auto* group = each->GetComponent<CanvasGroup>())
            state = {state.Alpha * group->Alpha(), state.IsInteractable && group->IsInteractable(),
                     state.BlocksPresses && group->BlocksPresses()};
    return state;
}

void Fader::FadeTo(bool shown)
{
    _fading = Object().GetOrAddComponent<CanvasGroup>();
    _fading->SetInteractable(shown);
    _fading->SetBlocksPresses(shown);
    _target = shown ? 1 : 0;
}

void Fader::OnUpdate(float deltaTime)
{
    constexpr float AlphaPerSecond = 15;
    if (!_fading)
        return;
    // A full fade takes a fifteenth of a second, or steps of 0.25 at 60 frames a second.
    _fading->SetAlpha(MoveTowards(_fading->Alpha(), _target, AlphaPerSecond * deltaTime));
    // Letting go at the target leaves the group's alpha free for others to set.
    if (_fading->Alpha() == _target)
        _fading = nullptr;
}

} // namespace vexmoor::ui
