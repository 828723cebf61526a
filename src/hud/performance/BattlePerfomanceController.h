#pragma once

#include "contracts/hud/IBattlePerfomanceController.h"
#include "engine/core/Handle.h"
#include "frame/common/GameEnums.h"

#include <optional>

namespace vexmoor
{

class IAnalyticsEvents;
template <class Region> class INetworkPingProvider;

/// Samples the frame rate and the round trip three times a second for the battle-finish report, and tells analytics
/// once the frame rate has stayed below a playable level for a while.
class BattlePerfomanceController final : public IBattlePerfomanceController, public Tracked
{
public:
    static constexpr float TimeToUpdate = 0.3f;
    static constexpr float FpsStartMin = 60;
    static constexpr float PingStartMax = 0;
    static constexpr float TimeToSendProblemsEvent = 5;
    static constexpr float FpsForTechProblem = 20;

    BattlePerfomanceController(INetworkPingProvider<RegionCode>& pings, IAnalyticsEvents& analytics)
        : _pings(pings), _analytics(analytics)
    {
    }

    void StartPerfomanceCounting() override;
    int GetAverageFps() const override;
    int GetAveragePing() const override;
    int GetMaxPing() const override;
    void CustomUpdate(float deltaTime) override;

private:
    struct Samples
    {
        float Sum = 0;
        int Count = 0;

        void Add(float sample)
        {
            Sum += sample;
            ++Count;
        }
        /// 0 before the first sample.
        int Average() const;
    };

    void TakeSample();
    void TimeLag(float fps);

    INetworkPingProvider<RegionCode>& _pings;
    IAnalyticsEvents& _analytics;
    bool _workState = false;

    int _framesCount = 0;
    float _deltaTime = 0;

    Samples _fps;
    float _fpsMin = FpsStartMin;
    Samples _ping;
    float _pingMax = PingStartMax;

    /// Seconds left before a lag is reported; none while the frame rate is fine.
    std::optional<float> _fpsForAnalyticsTimer;
    Samples _fpsForAnalytics;
};

} // namespace vexmoor
