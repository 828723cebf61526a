#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "services/remote/IExternalData.h"

namespace vexmoor
{

class Engine;
class IEngineAPI;
class IHttpClient;
struct DeploymentSettings;

/// Downloads from the file host. It never answers inside the call that asks, and neither times out nor retries.
class FileHostDataLoader final : public Tracked, public IExternalDataLoader
{
public:
    FileHostDataLoader(Engine& engine, IEngineAPI& engineApi, DeploymentSettings& settings);

    void LoadString(const std::string& dataId, StringLoaded onLoaded) override;
    void LoadTexture(const std::string& dataId, TextureLoaded onLoaded) override;
    void Dispose() override;

private:
    struct Download
    {
        RoutineHandle Running;
        Event<bool, const std::string&> Waiting;
    };

    /// Empty, which fails at once, when there is no host or the id is not acceptable.
    std::string UrlOf(const std::string& dataId) const;
    Routine Run(std::string dataId);

    IHttpClient& _http;
    IEngineAPI& _engineApi;
    std::string _hostUrl;
    std::map<std::string, Download> _downloads;
};

} // namespace vexmoor
