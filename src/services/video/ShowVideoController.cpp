/*
 * Drives the promotional video by exchanging events with its view and never touches the video
 * player itself. Initialize sends the sprites and the clip's address through Prepare, the view
 * answers with OnPrepared, and Show can then start the clip. OnShowed counts a clip that ran to
 * its end, and OnClose opens the store if asked and runs the completion kept by Show.
 */
#include "services/video/ShowVideoController.h"

#include "engine/scene/Engine.h"
#include "engine/web/ILinkOpener.h"
#include "frame/profile/SharedData.h"
#include "services/video/VideoTextureDataProvider.h"

namespace vexmoor
{
namespace
{

using Unit = EShowVideoLogicUnit;

constexpr const char* ClipAddress = "Videos/Farhollow.mp4";
constexpr const char* StoreLink = "market://details?id=com.farhollow&referrer=utm_source%3Dfhmobile";

} // namespace

ShowVideoController::ShowVideoController(Engine& engine, IVideoTextureDataProvider& textures)
    : _links(engine.Get<ILinkOpener>()), _textures(textures)
{
}

void ShowVideoController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::OnPrepared, [this](bool isPrepared) { _isPrepared = isPrepared; });
    _binder.AddListenerObject(Unit::OnShowed, this, &ShowVideoController::OnShowed);
    _binder.AddListenerObject(Unit::OnClose, this, &ShowVideoController::OnClose);
}

void ShowVideoController::Initialize(SharedData& sharedData)
{
    _sharedData = &sharedData;
    // With a limit of 1, a count of 0 prepares the video and a count of 1 does not. Prepare itself
    // makes no such check.
    if (sharedData.CountShowCustomVideo < LimitShowCustomVideo)
        Prepare();
}

void ShowVideoController::Prepare()
{
    _binder.InvokeEvent(Unit::SetTextureButtonClose, _textures.GetSprite(EVideoTextureType::ButtonClose));
    _binder.InvokeEvent(Unit::SetTextureButtonDownload, _textures.GetSprite(EVideoTextureType::ButtonDownload));
    _binder.InvokeEvent(Unit::PrepareVideo, ClipAddress);
}

void ShowVideoController::Show(Action<bool> onCompleted)
{
    _onCompleted = std::move(onCompleted);
    if (_isPrepared)
        _binder.InvokeEvent(Unit::ShowVideo);
}

void ShowVideoController::OnShowed()
{
    ++_sharedData->CountShowCustomVideo;
    _sharedData->Save();
}

void ShowVideoController::OnClose(bool download)
{
    if (download)
        _links.Open(StoreLink);
    _onCompleted(download);
}

} // namespace vexmoor
