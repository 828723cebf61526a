/*
 * Starts the ad SDK, tries again when the start fails, and then shows ads through two units.
 * Initialize leads to StartSdk, whose result arrives in OnSdkStarted; success leads to
 * InitializeUnits after a delay. Both kinds of ad go through Show, which tells the listeners when
 * an ad begins and ends.
 */
#include "services/ads/MediationAdsController.h"

#include "engine/outside/IAdsSdk.h"
#include "engine/scene/Engine.h"
#include "services/ads/MediationAdsHelper.h"

namespace vexmoor
{

MediationAdsController::MediationAdsController(Engine& engine, MediationAdsHelper& helper,
                                               IAdsInterstitial& interstitial, IAdsRewarded& rewarded)
    : _engine(engine), _sdk(engine.Get<IAdsSdk>()), _helper(helper), _interstitial(interstitial), _rewarded(rewarded)
{
}

void MediationAdsController::Initialize(EAdsType type, const std::string& sdkKey)
{
    _types = type;
    _sdkKey = sdkKey;
    // Subscribed before the start, so that even an immediate result is heard.
    _sdk.OnStarted += {this, &MediationAdsController::OnSdkStarted};
    StartSdk();
}

void MediationAdsController::Dispose()
{
    _isInitialized = false;
    _onShowAd.Clear();
    _sdk.OnStarted.RemoveAll(this);
    _rewarded.Dispose();
    _interstitial.Dispose();
}

// Also runs on each retry, so the key and the logging switch are set again before every start.
void MediationAdsController::StartSdk()
{
    _sdk.SetVerboseLogging(_helper.IsVerboseLoggingEnabled);
    _sdk.SetSdkKey(_sdkKey);
    _sdk.Start();
    _sdk.SetLocationCollection(false);
}

void MediationAdsController::OnSdkStarted(bool succeeded)
{
    _isInitialized = succeeded;
    // The start is retried six times, after 2, 4, 8, 16, 32 and 64 seconds. The seventh failure
    // finds _retryAttempt at 6 and schedules nothing more.
    if (succeeded)
        _engine.CallAfter(UnitStartDelay, {this, &MediationAdsController::InitializeUnits});
    else if (_retryAttempt < MediationAdsHelper::LastLongerAttempt)
        _engine.CallAfter(MediationAdsHelper::RetryDelay(++_retryAttempt), {this, &MediationAdsController::StartSdk});
}

void MediationAdsController::InitializeUnits()
{
    // Dispose may have run during the delay. Without this check the units would subscribe to the
    // SDK again after they were disposed of.
    if (!_isInitialized)
        return;
    // The types are flags: Interstitial with Rewarded is 1 | 4 = 5 and starts both units, while
    // Banner alone starts neither.
    if (HasFlag(_types, EAdsType::Rewarded))
        _rewarded.Initialize();
    if (HasFlag(_types, EAdsType::Interstitial))
        _interstitial.Initialize();
}

void MediationAdsController::Show(IAdsUnit& unit, const Action<EShowResult>& onCompleted)
{
    if (!IsReady(unit))
    {
        onCompleted(EShowResult::Failed);
        return;
    }
    // Must precede unit.Show, which can complete at once. In the other order the false would come
    // first and the flag would stay true with no ad on screen.
    SetShowing(true);
    // The lambda copies the completion, because the caller's reference may be gone when the ad
    // ends.
    unit.Show({this, [this, onCompleted](EShowResult result) {
                   // Cleared before the completion runs, so the completion can already show
                   // another ad; IsReady refuses while _isShowing is set.
                   SetShowing(false);
                   onCompleted(result);
               }});
}

void MediationAdsController::SetShowing(bool isShowing)
{
    _isShowing = isShowing;
    _onShowAd(isShowing);
}

} // namespace vexmoor
