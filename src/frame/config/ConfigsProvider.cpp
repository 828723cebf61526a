/*
 * Loads a JSON table of settings into a map of floats and answers lookups from it. Numbers and
 * booleans share that one float form, and the integer getter converts when asked. Reading a key
 * that is absent throws, while setting one does nothing.
 */
#include "frame/config/ConfigsProvider.h"

#include "frame/access/DataTable.h"

namespace vexmoor
{

namespace
{

/// `{"Value": ...}` with a number, a numeric text or a boolean.
struct Setting
{
    float Value = 0;
};

void ReadJson(const JsonReader& json, Setting& setting)
{
    // Booleans are taken here as 1 or 0; anything else, a missing Value included, is left to the
    // field reader.
    const Json* value = json.Value().Find("Value");
    if (value && value->IsBool())
        setting.Value = value->AsBool() ? 1.0f : 0.0f;
    else
        FieldReader(json).Require("Value", setting.Value);
}

std::optional<EConfigProperty> ParseKey(std::string_view nameOrNumber)
{
    // A key may be written either way: "0" and "RoomRoundDurationDeathmatch" give the same
    // property.
    const auto number = ParseInt(nameOrNumber);
    return number ? EnumFromNumber<EConfigProperty>(*number) : EnumFromName<EConfigProperty>(nameOrNumber);
}

} // namespace

void ConfigsProvider::LoadData(std::string_view jsonPath)
{
    if (!_resources.LoadAsset<TextAsset>(jsonPath))
        throw DataError(fmt::format("Erorr. Json: {} - not found in resources.", jsonPath));

    // Filled apart from the member, so an error halfway through leaves the earlier table as it
    // was.
    std::map<EConfigProperty, float> properties;
    for (const auto& [name, setting] : LoadTable<StringMap<Setting>>(_resources, jsonPath))
    {
        const auto key = ParseKey(name);
        if (!key)
            throw DataError(fmt::format("{}.json: unknown setting \"{}\"", jsonPath, name));
        properties[*key] = setting.Value;
    }
    _properties = std::move(properties);
}

int ConfigsProvider::GetIntegerValue(EConfigProperty key) const
{
    return RoundToInt(GetFloatValue(key));
}

float ConfigsProvider::GetFloatValue(EConfigProperty key) const
{
    const auto found = _properties.find(key);
    if (found == _properties.end())
        throw std::invalid_argument(fmt::format("Erorr. Not found value for \"{}\"", key));
    return found->second;
}

void ConfigsProvider::SetValue(EConfigProperty key, float value)
{
    if (const auto found = _properties.find(key); found != _properties.end())
        found->second = value;
}

} // namespace vexmoor
