/*
 * Runs one routine per file id and gives its result to the callers gathered in that id's entry of
 * _downloads. LoadString creates or joins an entry. Run polls the request once a frame, removes
 * the entry and then raises the callers. LoadTexture is LoadString with a decoding step on top.
 */
#include "services/remote/FileHostDataLoader.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/web/IHttpClient.h"
#include "frame/access/IEngineAPI.h"
#include "frame/deployment/DeploymentSettings.h"

namespace vexmoor
{

FileHostDataLoader::FileHostDataLoader(Engine& engine, IEngineAPI& engineApi, DeploymentSettings& settings)
    : _http(engine.Get<IHttpClient>()), _engineApi(engineApi), _hostUrl(settings.FileHostUrl)
{
}

void FileHostDataLoader::LoadString(const std::string& dataId, StringLoaded onLoaded)
{
    Download& download = _downloads[dataId];
    // Leaving a scene stops every routine. Those who waited for a stopped download are dropped with it.
    if (!download.Running.IsRunning())
        download = {_engineApi.StartRoutineDelegate(Run(dataId)), {}};
    download.Waiting += onLoaded;
}

void FileHostDataLoader::LoadTexture(const std::string& dataId, TextureLoaded onLoaded)
{
    // Texts and pictures share the same map, so a picture request can join a running text download
    // of the same id. Bytes that do not decode count as a failure even if the download succeeded.
    LoadString(dataId, {this, [onLoaded](bool success, const std::string& bytes) {
                            const auto picture = success ? DecodePicture(bytes) : nullptr;
                            onLoaded(picture != nullptr, picture);
                        }});
}

void FileHostDataLoader::Dispose()
{
    for (const auto& [dataId, download] : _downloads)
        download.Running.Stop();
    _downloads.clear();
}

std::string FileHostDataLoader::UrlOf(const std::string& dataId) const
{
    if (_hostUrl.empty() || !IsValidFileId(dataId))
        return {};
    return fmt::format("{}{}uc?id={}&export=download", _hostUrl, _hostUrl.ends_with('/') ? "" : "/", dataId);
}

Routine FileHostDataLoader::Run(std::string dataId)
{
    const auto request = _http.Get(UrlOf(dataId));
    // Waiting at least one frame before the erase keeps the entry alive until LoadString has added
    // its caller, even when the request is done at once.
    do
        co_await NextFrame();
    while (!request->IsDone());

    // The list goes first, so that a caller who asks again from its callback gets a new download.
    const auto waiting = std::move(_downloads.at(dataId).Waiting);
    _downloads.erase(dataId);
    const HttpResponse& response = request->Response();
    waiting.RaiseEach([](auto call) { Guarded(call); }, response.Succeeded(), response.Body);
}

} // namespace vexmoor
