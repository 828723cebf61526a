/*
 * Resolves the named points of an avatar, such as its weapon pivots, to scene objects. Points
 * given in the fields come first, and the rest are searched by the enum member's name.
 */
#include "characters/avatar/AvatarTransformPoints.h"

#include "engine/scene/ComponentFields.h"

#include <stdexcept>

namespace vexmoor
{

VX_COMPONENT(AvatarTransformPoints);

void AvatarTransformPoints::ReadFields(FieldReader& fields)
{
    fields.Read("transformInfos", _transformInfos);
}

void AvatarTransformPoints::OnCreated()
{
    // try_emplace leaves an existing key alone, so a point from the fields wins over an object
    // found by name. This needs ReadFields to have run before.
    for (const auto& [key, name] : EnumMembers<ETransformPointKeys>)
        _transformInfos.try_emplace(key, Object().Find(name));
}

GameObject* AvatarTransformPoints::GetTransformByKey(ETransformPointKeys key) const
{
    // An unknown key and a point that was not found by name both give null.
    const auto found = _transformInfos.find(key);
    return found == _transformInfos.end() ? nullptr : found->second.Get();
}

// For points the caller cannot do without: the exception names the object's path and the key,
// which leads to the template that lacks the point.
GameObject& AvatarTransformPoints::RequireTransform(ETransformPointKeys key) const
{
    GameObject* point = GetTransformByKey(key);
    if (!point)
        throw std::runtime_error(fmt::format("Error. {} has no point {}.", Object().Path(), key));
    return *point;
}

} // namespace vexmoor
