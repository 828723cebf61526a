#pragma once

#include "engine/core/Callback.h"
#include "frame/common/IDisposable.h"

#include <string>

namespace vexmoor
{

/// Flags.
enum class EAdsType
{
    Interstitial = 1,
    Banner = 2,
    Rewarded = 4,
    Offerwall = 8
};

constexpr EAdsType operator|(EAdsType left, EAdsType right)
{
    return static_cast<EAdsType>(static_cast<unsigned>(left) | static_cast<unsigned>(right));
}

constexpr bool HasFlag(EAdsType types, EAdsType flag)
{
    return (static_cast<unsigned>(types) & static_cast<unsigned>(flag)) != 0;
}

enum class EShowResult
{
    Failed,
    Skipped,
    Finished
};

class IAds : public virtual IDisposable
{
public:
    virtual bool IsShowing() const = 0;
    virtual bool IsReadyInterstitial() const = 0;
    /// Also asks for an ad when none is loaded.
    virtual bool IsReadyRewarded() = 0;
    virtual void Initialize(EAdsType type, const std::string& sdkKey) = 0;
    /// Adds a listener that hears true when an ad covers the game and false when it is over.
    virtual void SetOnShowAd(Action<bool> listener) = 0;
    /// The completion may be empty. It runs once, and at once with Failed when no ad is ready.
    virtual void ShowInterstitial(Action<EShowResult> onCompleted) = 0;
    virtual void ShowRewarded(Action<EShowResult> onCompleted) = 0;
};

} // namespace vexmoor
