#pragma once

#include <boost/describe/enum.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace vexmoor
{

class Resources;
class Texture;

/// The numbers are part of an item's text: never reorder them.
BOOST_DEFINE_ENUM_CLASS(EInventoryItemType, Weapon, Ammo, AidKit, Armor)

/// What an item is and how much of it there is. Two records are the same item only when they are the same object.
class IInventoryItemData
{
public:
    virtual ~IInventoryItemData() = default;

    /// Rounds of ammo, or points of armor.
    virtual int Quantity() const = 0;
    virtual const std::string& Name() const = 0;
    virtual const Texture* Icon() const = 0;
    virtual EInventoryItemType ItemType() const = 0;
    /// Adds the amount, stopping at 0.
    virtual void ChangeQuantity(int amount) = 0;
    /// The item as it travels between clients: "9mm&1&30" is name, kind and quantity.
    virtual std::string Serialize() const = 0;
};

class InventoryItemData final : public IInventoryItemData
{
public:
    InventoryItemData(std::string name, const Texture* icon, EInventoryItemType itemType, int quantity);

    /// Reads an item's text and looks its icon up; throws for an empty or malformed text.
    static InventoryItemData Deserialize(std::string_view text, Resources& resources);
    /// For a text from another client: none when it is malformed. Without resources it gets no icon.
    static std::optional<InventoryItemData> TryDeserialize(std::string_view text, Resources* resources = nullptr);

    int Quantity() const override { return _quantity; }
    const std::string& Name() const override { return _name; }
    const Texture* Icon() const override { return _icon; }
    EInventoryItemType ItemType() const override { return _itemType; }
    void ChangeQuantity(int amount) override;
    std::string Serialize() const override;

private:
    std::string _name;
    const Texture* _icon;
    EInventoryItemType _itemType;
    int _quantity;
};

} // namespace vexmoor
