/*
 * Declares the provider that owns the presets and the setter that applies one of them through the
 * provider's interface. Both keep references to what they are given, so those objects must outlive
 * them.
 */
#pragma once

#include "frame/viewfilter/IViewFilter.h"

#include <vector>

namespace vexmoor
{

class IEngineResourceProvider;
class SharedData;

class ViewFilterDataProvider final : public IViewFilterDataProvider
{
public:
    explicit ViewFilterDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view path) override;
    const ViewFilterData& GetFilterData(int presetIndex) const override;
    std::span<const ViewFilterData> GetAllData() const override;

private:
    IEngineResourceProvider& _resources;
    // Empty until LoadData, which replaces the whole list. References and spans handed out earlier
    // must not be used after a reload.
    std::optional<std::vector<ViewFilterData>> _presets;
};

class ViewFilterSettingsSetter final : public IViewFilterSettingsSetter
{
public:
    ViewFilterSettingsSetter(Engine& engine, SharedData& sharedData, IViewFilterDataProvider& presets)
        : _engine(engine), _sharedData(sharedData), _presets(presets)
    {
    }

    void Initialize() override;

private:
    Engine& _engine;
    SharedData& _sharedData;
    IViewFilterDataProvider& _presets;
};

} // namespace vexmoor
