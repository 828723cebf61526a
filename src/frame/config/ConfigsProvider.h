/*
 * Declares the settings table that is kept in memory as floats, whatever type a getter returns.
 * LoadData replaces the whole table, and SetValue changes single entries until the next load.
 */
#pragma once

#include "frame/config/IConfigsProvider.h"

#include <map>

namespace vexmoor
{

class IEngineResourceProvider;

class ConfigsProvider final : public IConfigsProvider<EConfigProperty>
{
public:
    explicit ConfigsProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view jsonPath) override;
    int GetIntegerValue(EConfigProperty key) const override;
    float GetFloatValue(EConfigProperty key) const override;
    // Any value but 0 counts as true, so 0.5 does too.
    bool GetBooleanValue(EConfigProperty key) const override { return GetFloatValue(key) != 0; }
    void SetValue(EConfigProperty key, float value) override;

private:
    IEngineResourceProvider& _resources;
    std::map<EConfigProperty, float> _properties;
};

} // namespace vexmoor
