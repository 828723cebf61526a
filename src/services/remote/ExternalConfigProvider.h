/*
 * Translates a config type into the id of its remote file and leaves loading and caching to the
 * data provider.
 */
#pragma once

#include "services/remote/IExternalData.h"

namespace vexmoor
{

class ExternalConfigProvider final : public IExternalConfigProvider
{
public:
    explicit ExternalConfigProvider(IExternalDataProvider& data) : _data(data) {}

    // Must run before any request, and replaces the whole map, so ids from an earlier call are
    // gone.
    void Initialization(std::map<EConfigType, std::string> fileIds) override { _fileIds = std::move(fileIds); }

    void GetString(EConfigType configType, StringLoaded onLoaded) override
    {
        // at throws std::out_of_range for a type without an id, before anything is requested and
        // without calling onLoaded.
        _data.GetString(_fileIds.at(configType), std::move(onLoaded));
    }

    std::optional<std::string> GetStringFromCache(EConfigType configType) const override
    {
        return _data.GetStringFromCache(_fileIds.at(configType));
    }

private:
    IExternalDataProvider& _data;
    std::map<EConfigType, std::string> _fileIds;
};

} // namespace vexmoor
