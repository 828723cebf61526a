/*
 * Turns clicks on the page's two layout buttons into units for the controller, and shows its
 * answer by blocking the button of the layout in use.
 */
#include "hub/settings/SettingsControlsView.h"

#include "frame/binder/ShowOn.h"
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
    FadeOn(_binder, Object(), Unit::Show, Unit::Close);
    _binder.AddListenerObject(Unit::SelectButton, [this](EGameUiLayoutMode mode) {
        // With UiLayoutDefault selected the default button stops answering and the alternate one
        // answers, so the current layout cannot be chosen again.
        _defaultLayout->SetInteractable(mode != EGameUiLayoutMode::UiLayoutDefault);
        _alternateLayout->SetInteractable(mode != EGameUiLayoutMode::UiLayoutAlternate);
    });
    WireButtons(Unit::OpenButtonPressed, Unit::BackButtonPressed, Unit::CloseButtonPressed);
    _defaultLayout->OnClick += _binder.Invoker(Unit::DefaultLayoutButtonPressed);
    _alternateLayout->OnClick += _binder.Invoker(Unit::AlternateLayoutButtonPressed);
}

} // namespace vexmoor
