#pragma once

#include "frame/common/GameEnums.h"

#include <boost/describe/class.hpp>

#include <span>
#include <string>

namespace vexmoor
{

class Texture;
struct Material;
struct Mesh;

/// One skin of the catalogue.
struct ShopSkinData
{
    std::string Name;
    const Texture* Icon = nullptr;
    /// Everybody owns it; the first such skin is the fallback.
    bool IsDefault = false;
    ECurrencyType CurrencyType{};
    /// The price; for `Ad`, the number of videos to watch.
    int CurrencyValue = 0;
    int SortId = 0;
};
BOOST_DESCRIBE_STRUCT(ShopSkinData, (), (Name, Icon, IsDefault, CurrencyType, CurrencyValue, SortId))

/// The records are shared: a change to one holds for every reader until the application ends.
class IShopSkinsDataProvider
{
public:
    virtual ~IShopSkinsDataProvider() = default;

    virtual void LoadData(std::string_view skinsJsonPath) = 0;
    /// Throws for an unknown name.
    virtual ShopSkinData& GetShopSkinDataByName(std::string_view name) = 0;
    /// In the file's order.
    virtual std::span<ShopSkinData> GetShopSkinDatas() = 0;
};

/// The skins that the player has acquired, and the videos watched towards others. Nothing saves by itself.
class IShopSkinsStorage
{
public:
    virtual ~IShopSkinsStorage() = default;

    virtual void AddSkin(const std::string& skinName) = 0;
    virtual void AddGetProgress(const std::string& skinName, int amount) = 0;
    virtual void RemoveGetProgress(const std::string& skinName) = 0;
    virtual int GetGetProgress(const std::string& skinName) const = 0;
    virtual bool SkinThereIs(const std::string& skinName) const = 0;
    virtual void Save() = 0;
    virtual void Load() = 0;
};

/// What a skin looks like.
struct SkinData
{
    const Mesh* BodyMesh = nullptr;
    const Mesh* HelmetMesh = nullptr;
    const Material* BodyMaterial = nullptr;
    const Material* HandsMaterial = nullptr;
};
BOOST_DESCRIBE_STRUCT(SkinData, (), (BodyMesh, HelmetMesh, BodyMaterial, HandsMaterial))

class ISkinsDataProvider
{
public:
    virtual ~ISkinsDataProvider() = default;

    /// Throws for an unknown name.
    virtual const SkinData& GetSkinData(const std::string& skinName) = 0;
};

} // namespace vexmoor
