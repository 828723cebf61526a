#pragma once

#include "contracts/weapons/IInventoryItem.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace vexmoor
{

struct ArmorData
{
    std::string Name;
    const Texture* Icon = nullptr;
    /// The armor points of a new item.
    int RestoredArmor = 0;
    /// The chance, from 0 to 1, of lying in a start backpack.
    float ChanceToDrop = 0;
};
BOOST_DESCRIBE_STRUCT(ArmorData, (), (Name, Icon, RestoredArmor, ChanceToDrop))

/// Its quantity is the armor points it has left.
class IArmor : public IInventoryItem
{
public:
    virtual const vexmoor::ArmorData& ArmorData() const = 0;
};

class IArmorDataProvider
{
public:
    virtual ~IArmorDataProvider() = default;

    virtual void LoadData(std::string_view armorJsonPath) = 0;
    virtual const ArmorData& GetArmorData(std::string_view armorKey) const = 0;
    virtual std::vector<const ArmorData*> GetAllArmorsData() const = 0;
};

class IArmorFactory
{
public:
    virtual ~IArmorFactory() = default;

    virtual IArmor& CreateArmor(std::string_view key) = 0;
};

} // namespace vexmoor
