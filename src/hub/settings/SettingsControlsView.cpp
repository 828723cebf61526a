#include "hub/settings/SettingsControlsView.h"

#include "frame/common/GameEnums.h"

namespace vexmoor
{

VX_COMPONENT(SettingsControlsView);

using Unit = ESettingsControlsLogicUnit;

void SettingsControlsView::ReadFields(FieldReader& fields)
{
    SettingsPageView::ReadFields(fields);
    fields.Require("defaultLayout", _defaultLayout).Require("alternateLayout", _alternateLayout);
}

void SettingsControlsView::BinderInitialize()
{
    auto& fader = Object().RequireComponent<ui::Fader>();
    _binder.AddListenerObject(Unit::Show, &fader, &ui::Fader::Show);
    _binder.AddListenerObject(Unit::Close, &fader, &ui::Fader::Hide);
    _binder.AddListenerObject(Unit::SelectButton, [this](EGameUiLayoutMode mode) {
        _defaultLayout->SetInteractable(mode != EGameUiLayoutMode::UiLayoutDefault);
        _alternateLayout->SetInteractable(mode != EGameUiLayoutMode::UiLayoutAlternate);
    });
    WireButtons(Unit::OpenButtonPressed, Unit::BackButtonPressed, Unit::CloseButtonPressed);
    _defaultLayout->OnClick += _binder.Invoker(Unit::DefaultLayoutButtonPressed);
    _alternateLayout->OnClick += _binder.Invoker(Unit::AlternateLayoutButtonPressed);
}

} // namespace vexmoor
