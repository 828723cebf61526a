/*
 * Declares the provider that maps a bot's id to a name from a loaded list.
 */
#pragma once

#include "bots/creation/IBotFactory.h"

#include <optional>
#include <vector>

namespace vexmoor
{

class IEngineResourceProvider;

class BotNamesProvider final : public IBotNamesProvider
{
public:
    explicit BotNamesProvider(IEngineResourceProvider& resources) : _resources(resources) {}

    void LoadData(std::string_view path) override;
    const std::string& GetRandomBotNameById(int id) const override;

private:
    IEngineResourceProvider& _resources;
    // Unset until a load succeeds; a failed reload keeps the old list.
    std::optional<std::vector<std::string>> _names;
};

} // namespace vexmoor
