#pragma once

#include "engine/scene/Component.h"

#include <boost/describe/enum.hpp>
#include <map>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(ETransformPointKeys, ThirdPersonWeaponRotatePoint, ThirdPersonWeaponPivot,
                        ThirdPersonBackWeaponPoint, ThirdPersonSideWeaponPoint, FirstPersonWeaponRotatePoint,
                        FirstPersonWeaponPivot, CameraParent, ParachuteParent)

/// On an avatar's root: the points that weapons, the camera and the parachute hang on. A point is the descendant
/// named like its key, unless the field "transformInfos" maps that key to another.
class AvatarTransformPoints final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    /// Null when the avatar has no such point.
    GameObject* GetTransformByKey(ETransformPointKeys key) const;
    /// Throws when the avatar has no such point.
    GameObject& RequireTransform(ETransformPointKeys key) const;

private:
    void OnCreated() override;

    std::map<ETransformPointKeys, Handle<GameObject>> _transformInfos;
};

} // namespace vexmoor
