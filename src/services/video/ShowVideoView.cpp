/*
 * Plays the clip on the engine's video player and reports back to the logic through the binder.
 * BinderInitialize links three sources: events from the logic, the player's notices and the two
 * button clicks. Preparing ends in OnPrepared, a finished clip in OnShowed, and a click on either
 * button in OnClose, which carries whether the download was chosen.
 */
#include "services/video/ShowVideoView.h"

#include "engine/outside/IVideoPlayer.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace vexmoor
{

VX_COMPONENT(ShowVideoView);

void ShowVideoView::ReadFields(FieldReader& fields)
{
    fields.Require("picture", _picture).Require("buttons", _buttons).Require("close", _close);
    fields.Require("download", _download).Require("downloadBox", _downloadBox);
}

void ShowVideoView::BinderInitialize()
{
    using enum EShowVideoLogicUnit;
    _binder.AddListenerObject(SetTextureButtonClose, [this](const Texture* texture) {
        _close->Object().RequireComponent<ui::Image>().SetSprite(texture);
    });
    _binder.AddListenerObject(SetTextureButtonDownload,
                              [this](const Texture* texture) { _downloadBox->SetSprite(texture); });
    _binder.AddListenerObject(PrepareVideo, [this](const std::string& address) { Player().Prepare(address); });
    _binder.AddListenerObject(ShowVideo, this, &ShowVideoView::Show);

    // Sends the state read from the player instead of a fixed true, and the logic starts the clip
    // only if it was true.
    Player().OnPrepareCompleted += {this, [this] { _binder.InvokeEvent(OnPrepared, Player().IsPrepared()); }};
    Player().OnEnded += {this, &ShowVideoView::OnClipEnded};
    _close->OnClick += {this, [this] { Close(false); }};
    _download->OnClick += {this, [this] { Close(true); }};
}

IVideoPlayer& ShowVideoView::Player() const
{
    return GetEngine().Get<IVideoPlayer>();
}

void ShowVideoView::Show()
{
    if (!Player().IsPrepared())
        return;
    _picture->SetSprite(Player().Frame());
    // The buttons are hidden before the object appears, because the end of an earlier clip left
    // them active.
    _buttons->SetActive(false);
    Object().SetActive(true);
    Player().Play();
}

void ShowVideoView::OnClipEnded()
{
    _buttons->SetActive(true);
    _binder.InvokeEvent(EShowVideoLogicUnit::OnShowed);
}

void ShowVideoView::Close(bool download)
{
    // Hidden first, so the completion that the logic runs on OnClose finds the video already
    // closed.
    Object().SetActive(false);
    _binder.InvokeEvent(EShowVideoLogicUnit::OnClose, download);
}

void ShowVideoBuilder::Build(IShowVideo& logic, GameObject& host)
{
    Engine& engine = host.GetEngine();
    // The template must carry a ShowVideoView, which becomes the other end of the logic's events.
    const GameObject& video =
        engine.Instantiate(engine.GetResources().Require<ObjectTemplate>("Ui/Outside/CustomVideo"), &host);
    BinderExtension::Bind(logic, video.RequireComponent<ShowVideoView>());
}

} // namespace vexmoor
