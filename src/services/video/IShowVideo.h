#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

class SharedData;

BOOST_DEFINE_ENUM_CLASS(EShowVideoLogicUnit, PrepareVideo, ShowVideo, OnPrepared, OnShowed, OnClose,
                        SetTextureButtonClose, SetTextureButtonDownload)

/// A promotional video for another game, offered in place of a rewarded ad when it is ready.
class IShowVideo : public ILogic<EShowVideoLogicUnit>, public virtual IDisposable
{
public:
    virtual bool IsReady() const = 0;
    /// Prepares the video for a player who has not seen it.
    virtual void Initialize(SharedData& sharedData) = 0;
    virtual void Prepare() = 0;
    /// The completion hears whether the player went on to the store. It never runs if the video is not prepared.
    virtual void Show(Action<bool> onCompleted) = 0;
};

} // namespace vexmoor
