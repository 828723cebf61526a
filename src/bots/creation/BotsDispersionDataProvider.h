#pragma once

#include "bots/creation/IBotFactory.h"

#include <map>
#include <optional>

namespace vexmoor
{

class IEngineResourceProvider;

class BotsDispersionDataProvider final : public IBotsDispersionDataProvider
{
public:
    /// At an accuracy of 100 percent, which players beyond the table's last row face.
    static constexpr float BaseDipersion = 0.4f;

    explicit BotsDispersionDataProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view assetPath) override;
    float GetDispersion(int gamesCount) const override;

private:
    IEngineResourceProvider& _resources;
    /// The accuracy in percent, by the largest games count that it holds for.
    std::optional<std::map<int, int>> _percents;
};

} // namespace vexmoor
