/*
 * Converts analytics parameters to a JSON object, one member per pair in list order, and back
 * again.
 */
#include "engine/outside/IAnalyticsSdk.h"

#include "engine/core/Json.h"

namespace vexmoor
{

Json ParametersToJson(const AnalyticsParameters& parameters)
{
    Json::Object members;
    for (const auto& [key, value] : parameters)
        members.push_back({key, std::visit([](const auto& held) { return Json(held); }, value)});
    return members;
}

AnalyticsParameters ParametersFromJson(const Json& json)
{
    AnalyticsParameters parameters;
    for (const auto& [key, value] : json.AsObject())
    {
        // These tests pick the variant's alternative; whatever passes neither, such as a nested
        // object, is left to AsString to accept or refuse.
        if (value.IsBool())
            parameters.emplace_back(key, value.AsBool());
        else if (value.IsInteger())
            parameters.emplace_back(key, static_cast<int>(value.AsInteger()));
        else
            parameters.emplace_back(key, value.AsString());
    }
    return parameters;
}

} // namespace vexmoor
