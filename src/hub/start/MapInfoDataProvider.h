#pragma once

#include "frame/common/GameEnums.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexmoor
{

class IEngineResourceProvider;

struct MapInfoData
{
    /// The name of an EMapType; it becomes the room's map key.
    std::string Key;
    std::string Name;
    /// The translation key of the text that the map selector shows under the picture.
    std::string Description;
    std::string IconName;
    std::string SkyboxName;
    /// Whether a match may be started on it.
    bool Enabled = false;
};

class IMapInfoDataProvider
{
public:
    virtual ~IMapInfoDataProvider() = default;

    virtual void LoadData(std::string_view assetPath) = 0;
    // Each throws before LoadData.
    virtual std::vector<EMapType> GetAllMapsKeys() const = 0;
    virtual std::vector<const MapInfoData*> GetAllMapsInfo() const = 0;
    virtual const MapInfoData& GetMapInfo(EMapType map) const = 0;
};

class MapInfoDataProvider final : public IMapInfoDataProvider
{
public:
    explicit MapInfoDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view assetPath) override;
    std::vector<EMapType> GetAllMapsKeys() const override;
    std::vector<const MapInfoData*> GetAllMapsInfo() const override;
    const MapInfoData& GetMapInfo(EMapType map) const override;

private:
    using Table = std::map<EMapType, MapInfoData>;

    const Table& Maps() const;

    IEngineResourceProvider& _resources;
    std::optional<Table> _maps;
};

} // namespace vexmoor
