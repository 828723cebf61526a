/*
 * Declares the controller of the controls page, which adds a stored layout choice to the open,
 * back and close handling of SettingsPage.
 */
#pragma once

#include "frame/common/GameEnums.h"
#include "hub/settings/SettingsPage.h"

namespace vexmoor
{

class IAnalyticsEvents;
class SharedData;

class SettingsControlsController final : public SettingsPage<ISettingsControlsController>
{
public:
    SettingsControlsController(IAudioController& audio, SharedData& sharedData, IAnalyticsEvents& analytics)
        : SettingsPage(audio), _sharedData(sharedData), _analytics(analytics)
    {
    }

    void Show() override;
    void Close() override;

private:
    void BinderInitialize() override;
    void AfterPress(ESettingsWindowResult result) override;
    void ChooseLayout(EGameUiLayoutMode mode);

    // Held by reference and not owned, so both services must outlive the controller.
    SharedData& _sharedData;
    IAnalyticsEvents& _analytics;
};

} // namespace vexmoor
