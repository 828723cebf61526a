/*
 * Builds the settings from a JSON text asset, throwing if the asset cannot be loaded, so a caller
 * that gets a result got it from a file that was read.
 */
#include "network/setup/RealtimeSettings.h"

#include "engine/core/JsonMapping.h"

namespace vexmoor
{

RealtimeSettings RealtimeSettings::LoadFrom(Resources& resources, std::string_view assetPath)
{
    const auto* asset = resources.Load<TextAsset>(assetPath);
    if (!asset)
        throw DataError(fmt::format("Error. RealtimeConfig in assetPath: {} - not found!", assetPath));

    const Json json = Json::Parse(asset->Text, asset->FileName);
    const JsonContext context{.Source = asset->FileName};
    const JsonReader file(json, context);
    Json appId;
    Json version;
    double disconnectTimeout = 0;
    RealtimeSettings settings;
    FieldReader(file)
        .Require("appId", appId)
        .Require("version", version)
        .Require("debugLevel", settings.DebugLevel)
        .Require("realtimeLogLevel", settings.RealtimeLogLevel)
        .Require("timeOut", settings.TimeOut)
        .Require("defaultRegion", settings.DefaultRegion)
        .Require("disconnectTimeout", disconnectTimeout);
    // Read as raw JSON above and narrowed here, so a value of another type, such as null or a
    // number, becomes an empty string.
    settings.AppId = appId.IsString() ? appId.AsString() : "";
    settings.Version = version.IsString() ? version.AsString() : "";
    // The file may hold a fraction: 9999.6 is rounded to 10000.
    settings.DisconnectTimeout = RoundToInt(static_cast<float>(disconnectTimeout));
    return settings;
}

} // namespace vexmoor
