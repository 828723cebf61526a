/*
 * Applies the layout mode stored in the shared data, once in Build() and again at each change
 * event until Dispose(). The layouts must be loaded before Build(), which selects a mode straight
 * away.
 */
#pragma once

#include "engine/core/Handle.h"
#include "hud/layout/IUiLayoutDataProviderBuilder.h"

namespace vexmoor
{

class IUiLayoutDataProvider;
class SharedData;

class UiLayoutDataProviderBuilder final : public IUiLayoutDataProviderBuilder, public Tracked
{
public:
    UiLayoutDataProviderBuilder(IUiLayoutDataProvider& layouts, SharedData& sharedData)
        : _layouts(layouts), _sharedData(sharedData)
    {
    }

    void Build() override;
    void Dispose() override;

private:
    void SelectStoredMode();

    IUiLayoutDataProvider& _layouts;
    SharedData& _sharedData;
};

} // namespace vexmoor
