/*
 * Runs the life of an ad: load it, show it, report the result and load the next. SDK notices drive
 * the unit after Initialize: a failed load schedules a retry, while a failed display, a reward or
 * a hidden ad ends in Complete. The caller's completion waits in _pendingCompletion from Show
 * until then. The rewarded unit adds logging and extra load requests to these steps.
 */
#include "services/ads/MediationAdsUnits.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "frame/deployment/DeploymentSettings.h"
#include "services/ads/MediationAdsHelper.h"

namespace vexmoor
{

MediationAdsUnit::MediationAdsUnit(Engine& engine, const MediationAdsHelper& helper, EAdFormat format,
                                   std::string unitId)
    : _engine(engine), _sdk(engine.Get<IAdsSdk>()), _helper(helper), _format(format), _unitId(std::move(unitId))
{
}

bool MediationAdsUnit::IsReady()
{
    // Before Initialize and after Dispose the answer is false and the SDK is not asked.
    return _isInitialized && _sdk.IsReady(_format, _unitId);
}

// Call it once before each Dispose, as a second call would add every handler again. The handlers
// are in place before the first load is requested, so its answer cannot be missed.
void MediationAdsUnit::Initialize()
{
    _isInitialized = true;
    AdNotices& notices = _sdk.Notices(_format);
    notices.OnLoaded += {this, &MediationAdsUnit::OnLoaded};
    notices.OnLoadFailed += {this, &MediationAdsUnit::OnLoadFailed};
    notices.OnDisplayFailed += {this, &MediationAdsUnit::OnDisplayFailed};
    notices.OnReward += {this, &MediationAdsUnit::OnReward};
    notices.OnHidden += {this, &MediationAdsUnit::OnHidden};
    RequestLoad();
}

void MediationAdsUnit::Show(Action<EShowResult> onCompleted)
{
    if (!IsReady())
    {
        onCompleted(EShowResult::Failed);
        return;
    }
    // Stored before the SDK is told to show, so a notice raised during that call already finds it.
    _pendingCompletion = std::move(onCompleted);
    _sdk.Show(_format, _unitId);
}

void MediationAdsUnit::Dispose()
{
    _isInitialized = false;
    // A completion that is still waiting is dropped without being run.
    _pendingCompletion = nullptr;
    AdNotices& notices = _sdk.Notices(_format);
    notices.OnLoaded.RemoveAll(this);
    notices.OnLoadFailed.RemoveAll(this);
    notices.OnDisplayFailed.RemoveAll(this);
    notices.OnReward.RemoveAll(this);
    notices.OnHidden.RemoveAll(this);
}

// The completion is taken out of the field before it runs. A second result for the same ad then
// reaches nobody, and a completion that calls Show can store a new one.
void MediationAdsUnit::Complete(EShowResult result)
{
    // A caller's exception must not leave the unit without a next ad for the rest of the run.
    Guarded([&] { std::exchange(_pendingCompletion, nullptr)(result); });
    RequestLoad();
}

void MediationAdsUnit::RequestLoad()
{
    _sdk.Load(_format, _unitId);
}

void MediationAdsUnit::OnLoadFailed(const AdErrorInfo& errorInfo)
{
    _helper.LogError(errorInfo);
    // The count has no upper limit here, so loading is retried for as long as the unit lives:
    // after 2, 4, 8 seconds and so on, then every 64. A successful load sets it back to 0.
    _engine.CallAfter(MediationAdsHelper::RetryDelay(++_retryAttempt), {this, &MediationAdsUnit::Retry});
}

void MediationAdsUnit::OnDisplayFailed(const AdErrorInfo& errorInfo)
{
    _helper.LogError(errorInfo);
    Complete(EShowResult::Failed);
}

void MediationAdsUnit::Retry()
{
    // The timer is not cancelled by Dispose, so a late call has to be ignored here.
    if (_isInitialized)
        RequestLoad();
}

// The unit ID is copied at construction, so later changes to the settings have no effect.
MediationAdsInterstitial::MediationAdsInterstitial(Engine& engine, MediationAdsHelper& helper,
                                                   DeploymentSettings& settings)
    : MediationAdsUnit(engine, helper, EAdFormat::Interstitial, settings.InterstitialUnitId)
{
}

MediationAdsRewarded::MediationAdsRewarded(Engine& engine, MediationAdsHelper& helper, DeploymentSettings& settings)
    : MediationAdsUnit(engine, helper, EAdFormat::Rewarded, settings.RewardedUnitId)
{
}

bool MediationAdsRewarded::IsReady()
{
    const bool isReady = MediationAdsUnit::IsReady();
    // Each call that finds no ad requests one, without waiting for the retry timer. The result is
    // the state before the request, so the caller has to ask again later.
    if (!isReady && IsInitialized())
        RequestLoad();
    return isReady;
}

void MediationAdsRewarded::RequestLoad()
{
    Log::Info("Request rewarded ad!");
    MediationAdsUnit::RequestLoad();
}

void MediationAdsRewarded::OnLoaded()
{
    Log::Info("Ad loaded: {}", UnitId());
    MediationAdsUnit::OnLoaded();
}

void MediationAdsRewarded::OnLoadFailed(const AdErrorInfo& errorInfo)
{
    Log::Info("Ad failed to load: {}", UnitId());
    MediationAdsUnit::OnLoadFailed(errorInfo);
}

// Reports success as soon as the reward is granted, without waiting for the ad to close.
void MediationAdsRewarded::OnReward()
{
    Log::Info("Rewarded: {}", UnitId());
    Complete(EShowResult::Finished);
}

// Closing without a reward counts as Failed. After a reward the completion has already been used,
// so this result is not reported and only the next load is requested.
void MediationAdsRewarded::OnHidden()
{
    Log::Info("Hidden: {}", UnitId());
    Complete(EShowResult::Failed);
}

} // namespace vexmoor
