#include "frame/deployment/DeploymentSettings.h"

#include "engine/core/JsonMapping.h"

namespace vexmoor
{

DeploymentSettings DeploymentSettings::Read(Resources& resources)
{
    const auto& file = resources.Require<TextAsset>("Jsons/Deployment");
    const JsonContext context{.Source = file.FileName, .Strict = true};
    Json json;
    try
    {
        json = Json::Parse(file.Text, file.FileName);
    }
    catch (const DataError&)
    {
        // The parser's own message quotes the text at the fault, which may be a secret.
        throw DataError(file.FileName + ": this is not valid JSON.");
    }

    // Every member is required: a missing signing constant would quietly reset all saved progress.
    DeploymentSettings settings;
    const JsonReader object(json, context);
    FieldReader fields(object);
    ForEachMember<DeploymentSettings>([&](const char* name, auto member) { fields.Require(name, settings.*member); });
    fields.Finish();
    return settings;
}

} // namespace vexmoor
