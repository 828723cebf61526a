/*
 * Declares the logic side of the promotional video, which keeps one pending completion and the
 * prepared state between the view's events.
 */
#pragma once

#include "services/video/IShowVideo.h"

namespace vexmoor
{

class Engine;
class ILinkOpener;
class IVideoTextureDataProvider;

class ShowVideoController final : public IShowVideo
{
public:
    // Compared with the count of finished showings in SharedData, not with attempts to show.
    static constexpr int LimitShowCustomVideo = 1;

    ShowVideoController(Engine& engine, IVideoTextureDataProvider& textures);

    /// The promotion is switched off, so its callers always take the rewarded ad.
    bool IsReady() const override { return false; }
    void Initialize(SharedData& sharedData) override;
    void Prepare() override;
    void Show(Action<bool> onCompleted) override;
    void Dispose() override { _onCompleted = nullptr; }

private:
    void BinderInitialize() override;
    void OnShowed();
    void OnClose(bool download);

    ILinkOpener& _links;
    IVideoTextureDataProvider& _textures;
    // Null until Initialize. OnShowed dereferences it, so Initialize has to come before a showing.
    SharedData* _sharedData = nullptr;
    Action<bool> _onCompleted;
    bool _isPrepared = false;
};

} // namespace vexmoor
