#include "frame/deployment/DeploymentSettings.h"

#include "engine/core/JsonMapping.h"

namespace vexmoor
{

DeploymentSettings DeploymentSettings::Read(Resources& resources)
{
    const auto& file = resources.Require<TextAsset>("Jsons/Deployment");
    DeploymentSettings settings;
    std::string place = "the text";
    try
    {
        const Json json = Json::Parse(file.Text);
        const JsonContext context;
        const JsonReader object(json, context);
        // Every member is required: a missing signing constant would quietly reset all saved progress.
        ForEachMember<DeploymentSettings>([&](const char* name, auto member) {
            place = name;
            FieldReader(object).Require(name, settings.*member);
        });
    }
    catch (const DataError&)
    {
        // The reader's own message quotes what it found, which may be a secret.
        throw DataError(fmt::format("{}: {} is missing or malformed.", file.FileName, place));
    }
    return settings;
}

} // namespace vexmoor
