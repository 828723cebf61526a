/*
 * Declares a common ad unit and its interstitial and rewarded forms. The base owns the
 * subscriptions, the retry count and the waiting completion, and the derived classes decide what a
 * hidden ad means. They steer the flow by overriding the notice handlers, which the base
 * subscribes in Initialize.
 */
#pragma once

#include "engine/outside/IAdsSdk.h"
#include "services/ads/IAdsUnit.h"

namespace vexmoor
{

class Engine;
struct DeploymentSettings;
struct MediationAdsHelper;

/// What both kinds of ad do: load, try again for ever, show, and load the next.
class MediationAdsUnit : public Tracked, public virtual IAdsUnit
{
public:
    bool IsReady() override;
    void Initialize() override;
    void Show(Action<EShowResult> onCompleted) override;
    void Dispose() override;

protected:
    MediationAdsUnit(Engine& engine, const MediationAdsHelper& helper, EAdFormat format, std::string unitId);

    bool IsInitialized() const { return _isInitialized; }
    const std::string& UnitId() const { return _unitId; }
    /// Reports the result if the caller has had none yet, and requests the next ad.
    void Complete(EShowResult result);

    // Virtual so that the first load, the retries and the load after a show all pass through a
    // derived version.
    virtual void RequestLoad();
    // The next failure starts again with the shortest wait, 2 seconds.
    virtual void OnLoaded() { _retryAttempt = 0; }
    virtual void OnLoadFailed(const AdErrorInfo& errorInfo);
    virtual void OnReward() {}
    virtual void OnHidden() = 0;

private:
    void OnDisplayFailed(const AdErrorInfo& errorInfo);
    void Retry();

    Engine& _engine;
    IAdsSdk& _sdk;
    const MediationAdsHelper& _helper;
    EAdFormat _format;
    std::string _unitId;
    bool _isInitialized = false;
    int _retryAttempt = 0;
    // Empty while no show is in progress.
    Action<EShowResult> _pendingCompletion;
};

// Both bases inherit IAdsUnit virtually and so share one copy of it. That is how the methods of
// MediationAdsUnit also serve calls made through IAdsInterstitial.
class MediationAdsInterstitial final : public MediationAdsUnit, public IAdsInterstitial
{
public:
    MediationAdsInterstitial(Engine& engine, MediationAdsHelper& helper, DeploymentSettings& settings);

private:
    // An interstitial has no reward to wait for, so closing it is success.
    void OnHidden() override { Complete(EShowResult::Finished); }
};

class MediationAdsRewarded final : public MediationAdsUnit, public IAdsRewarded
{
public:
    MediationAdsRewarded(Engine& engine, MediationAdsHelper& helper, DeploymentSettings& settings);

    bool IsReady() override;

private:
    void RequestLoad() override;
    void OnLoaded() override;
    void OnLoadFailed(const AdErrorInfo& errorInfo) override;
    void OnReward() override;
    void OnHidden() override;
};

} // namespace vexmoor
