/*
 * Parses a resource's bytes as JSON and reads five keys over a default-built Material, so an
 * unread field could only keep its default; "color" fills Tint, the others match their members'
 * names.
 */
#include "engine/render/Material.h"

#include "engine/core/JsonMapping.h"

namespace vexmoor
{

Material Material::Load(const ResourceFile& file)
{
    const Json json = Json::Parse(file.Bytes, file.FileName);
    const JsonContext context{.Source = file.FileName, .Library = &file.Library, .Strict = true};
    const JsonReader reader(json, context);
    Material material;
    FieldReader(reader)
        .Read("color", material.Tint)
        .Read("unlit", material.Unlit)
        .Read("twoSided", material.TwoSided)
        .Read("additive", material.Additive)
        .Read("fogged", material.Fogged)
        .Finish();
    return material;
}

} // namespace vexmoor
