#pragma once

#include "contracts/weapons/IInventoryItem.h"

#include <boost/describe/class.hpp>
#include <vector>

namespace vexmoor
{

/// One calibre's row of the ammo table.
struct AmmoData
{
    /// Rounds in a new stack.
    int Quantity = 0;
    /// The inventory window shows a larger one first.
    int SortOrder = 0;
    std::string Name;
    const Texture* Icon = nullptr;
    EInventoryItemType Type = EInventoryItemType::Weapon;
};
BOOST_DESCRIBE_STRUCT(AmmoData, (), (Quantity, SortOrder, Name, Icon, Type))

/// A stack of rounds of one calibre.
class IAmmo : public IInventoryItem
{
public:
    virtual const vexmoor::AmmoData& AmmoData() const = 0;
    virtual void SetAmmoData(const vexmoor::AmmoData& ammoData) = 0;
};

class IAmmoDataProvider
{
public:
    virtual ~IAmmoDataProvider() = default;

    virtual void LoadData(std::string_view ammoJsonPath) = 0;
    virtual const AmmoData& GetAmmoData(std::string_view ammoKey) const = 0;
    virtual std::vector<const AmmoData*> GetAllAmmoData() const = 0;
    virtual const std::string& GetRandomAmmoKey() = 0;
};

class IAmmoFactory
{
public:
    virtual ~IAmmoFactory() = default;

    virtual IAmmo& CreateAmmo(std::string_view key) = 0;
};

} // namespace vexmoor
