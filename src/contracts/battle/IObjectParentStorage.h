#pragma once

#include <string_view>

namespace vexmoor
{

class GameObject;

inline constexpr std::string_view BulletsParentName = "_BulletsParent";
inline constexpr std::string_view DropItemsParentName = "_DropItemsParent";
inline constexpr std::string_view BarrelsParentName = "_BarrelsParent";

/// The named, empty objects under which a scene gathers what it makes in numbers.
class IObjectParentStorage
{
public:
    virtual ~IObjectParentStorage() = default;

    virtual GameObject& CreateParentObject(std::string_view name) = 0;
    virtual GameObject* GetParentObject(std::string_view name) const = 0;
    /// An unknown name is logged, and leaves the object without a parent.
    virtual void AttachObject(std::string_view parentName, GameObject& object) = 0;
    /// Its children go back to their pools.
    virtual void DestroyObject(std::string_view name) = 0;
    virtual void DestroyAll() = 0;
};

} // namespace vexmoor
