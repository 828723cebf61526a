/*
 * Runs the settings page that picks between two layouts of the game's controls. The shared data
 * holds the choice: Show sends it to the view, and a layout button replaces it, saves it and sends
 * the new one on.
 */
#include "hub/settings/SettingsControlsController.h"

#include "frame/profile/SharedData.h"
#include "services/analytics/AnalyticsCollectors.h"
#include "services/analytics/IAnalyticsEvents.h"

namespace vexmoor
{

using Unit = ESettingsControlsLogicUnit;

void SettingsControlsController::BinderInitialize()
{
    ReportOn(Unit::OpenButtonPressed, ESettingsWindowResult::OnOpen);
    ReportOn(Unit::BackButtonPressed, ESettingsWindowResult::OnBack);
    ReportOn(Unit::CloseButtonPressed, ESettingsWindowResult::OnClose);
    _binder.AddListenerObject(Unit::DefaultLayoutButtonPressed,
                              [this] { ChooseLayout(EGameUiLayoutMode::UiLayoutDefault); });
    _binder.AddListenerObject(Unit::AlternateLayoutButtonPressed,
                              [this] { ChooseLayout(EGameUiLayoutMode::UiLayoutAlternate); });
}

void SettingsControlsController::Show()
{
    _binder.InvokeEvent(Unit::Show);
    _binder.InvokeEvent(Unit::SelectButton, _sharedData.GameUiLayoutMode);
}

void SettingsControlsController::Close()
{
    _binder.InvokeEvent(Unit::Close);
}

void SettingsControlsController::AfterPress(ESettingsWindowResult result)
{
    // Only the close button sends the event, and it does so whether or not a layout was changed.
    if (result == ESettingsWindowResult::OnClose)
        _analytics.SendEventChangeSettings();
}

void SettingsControlsController::ChooseLayout(EGameUiLayoutMode mode)
{
    _audio.PlayClick();
    // The old value is taken as the new one goes in, because analytics needs both: Default to
    // Alternate is reported as that pair, in that order.
    const EGameUiLayoutMode oldMode = std::exchange(_sharedData.GameUiLayoutMode, mode);
    _sharedData.Save();
    _binder.InvokeEvent(Unit::SelectButton, mode);
    _analytics.AnalyticsChangeSettingsController().ChangeControls(EnumName(oldMode), EnumName(mode));
}

} // namespace vexmoor
