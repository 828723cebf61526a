#pragma once

#include "engine/core/Event.h"

#include <string>
#include <vector>

namespace vexmoor
{

enum class EAdFormat
{
    Interstitial,
    Rewarded
};

struct AdWaterfallInfo
{
    std::string Name;
    std::string TestName;
    int LatencyMilliseconds = 0;
    std::vector<std::string> NetworkResponses;
};

struct AdErrorInfo
{
    int Code = 0;
    std::string Message;
    AdWaterfallInfo Waterfall;
    std::string AdLoadFailureInfo;
    int MediatedNetworkErrorCode = 0;
    std::string MediatedNetworkErrorMessage;
};

struct AdNotices
{
    Event<> OnLoaded;
    Event<const AdErrorInfo&> OnLoadFailed;
    Event<const AdErrorInfo&> OnDisplayFailed;
    /// Only for a rewarded ad that was watched to its end, and before OnHidden.
    Event<> OnReward;
    Event<> OnHidden;
};

/// An ad-mediation service. Its notices never come inside the call that caused them.
class IAdsSdk
{
public:
    virtual ~IAdsSdk() = default;

    /// Carries whether the start succeeded.
    Event<bool> OnStarted;

    AdNotices& Notices(EAdFormat format) { return format == EAdFormat::Rewarded ? _rewarded : _interstitial; }

    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Start() = 0;
    virtual void SetLocationCollection(bool enabled) = 0;

    virtual bool IsReady(EAdFormat format, const std::string& unitId) const = 0;
    virtual void Load(EAdFormat format, const std::string& unitId) = 0;
    virtual void Show(EAdFormat format, const std::string& unitId) = 0;
    /// Opens the service's own screen for testers, if it has one.
    virtual void ShowMediationDebugger() {}

private:
    AdNotices _interstitial;
    AdNotices _rewarded;
};

} // namespace vexmoor
