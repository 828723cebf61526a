/*
 * Declares the ads service that puts an interstitial and a rewarded unit behind one interface. Its
 * two flags, for the SDK being started and for an ad being shown, gate every readiness check. The
 * engine, helper and units are borrowed and must outlive the controller, though its Dispose also
 * disposes of both units.
 */
#pragma once

#include "engine/core/Event.h"
#include "services/ads/IAdsUnit.h"

namespace vexmoor
{

class Engine;
class IAdsSdk;
struct MediationAdsHelper;

class MediationAdsController final : public Tracked, public IAds
{
public:
    /// Seconds from the SDK's start to the first loads.
    static constexpr float UnitStartDelay = 5;

    MediationAdsController(Engine& engine, MediationAdsHelper& helper, IAdsInterstitial& interstitial,
                           IAdsRewarded& rewarded);

    bool IsShowing() const override { return _isShowing; }
    bool IsReadyInterstitial() const override { return IsReady(_interstitial); }
    bool IsReadyRewarded() override { return IsReady(_rewarded); }
    void Initialize(EAdsType type, const std::string& sdkKey) override;
    // Earlier listeners stay; each call adds one more, until Dispose clears them all.
    void SetOnShowAd(Action<bool> listener) override { _onShowAd += listener; }
    void ShowInterstitial(Action<EShowResult> onCompleted) override { Show(_interstitial, onCompleted); }
    void ShowRewarded(Action<EShowResult> onCompleted) override { Show(_rewarded, onCompleted); }
    void Dispose() override;

private:
    void StartSdk();
    void OnSdkStarted(bool succeeded);
    void InitializeUnits();
    // The unit is asked last on purpose. Asking the rewarded unit can request an ad, which must
    // not happen before the SDK has started or while an ad is showing.
    bool IsReady(IAdsUnit& unit) const { return _isInitialized && !_isShowing && unit.IsReady(); }
    void Show(IAdsUnit& unit, const Action<EShowResult>& onCompleted);
    void SetShowing(bool isShowing);

    Engine& _engine;
    IAdsSdk& _sdk;
    const MediationAdsHelper& _helper;
    IAdsInterstitial& _interstitial;
    IAdsRewarded& _rewarded;
    // No flag is set until Initialize, so neither unit would be started.
    EAdsType _types{};
    std::string _sdkKey;
    Event<bool> _onShowAd;
    // Counts failed SDK starts. Failed ad loads are counted by each unit for itself.
    int _retryAttempt = 0;
    bool _isInitialized = false;
    bool _isShowing = false;
};

} // namespace vexmoor
