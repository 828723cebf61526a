#include "hud/layout/UiLayoutDataProviderBuilder.h"

#include "frame/profile/SharedData.h"
#include "hud/layout/IUiLayoutDataProvider.h"

namespace vexmoor
{

void UiLayoutDataProviderBuilder::Build()
{
    SelectStoredMode();
    // A save does not say what changed, so every save lays the HUD out again.
    _sharedData.OnChange += {this, &UiLayoutDataProviderBuilder::SelectStoredMode};
}

void UiLayoutDataProviderBuilder::Dispose()
{
    _sharedData.OnChange.RemoveAll(this);
}

void UiLayoutDataProviderBuilder::SelectStoredMode()
{
    _layouts.SelectMode(_sharedData.GameUiLayoutMode);
}

} // namespace vexmoor
