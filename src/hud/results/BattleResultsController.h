/*
 * Declares the logic side of the battle results window. A game mode first hands over the player,
 * rank, reward and danger change, then asks for the window; button presses come back from the view
 * as units and land in the private handlers. State is split between the borrowed services, fixed
 * at construction, and the figures of one battle, which start at zero or false.
 */
#pragma once

#include "engine/core/Handle.h"
#include "frame/currency/ICurrencyStorage.h"
#include "hud/results/IBattleResultsController.h"

namespace vexmoor
{

class IAds;
class IAudioController;
class IAnalyticsEvents;
class IDailyTasksProgressStorage;
class IGameRoundController;
class IGameStatisticStorage;
class INetworkProperties;
class ISharedRestartGameDataController;
class ITranslator;
class SharedData;
// An enum class with no stated base has int underneath, so this declaration is enough to take it
// by value in OnRewardedAdShown.
enum class EShowResult;

class BattleResultsController final : public IBattleResultsController, public Tracked
{
public:
    /// The doubled reward that the video offers, as a factor of the reward.
    static constexpr int RewardBonusCoefficient = 2;
    /// Soft currency for sitting through the interstitial after a battle.
    static constexpr int InterReward = 250;

    // Keeps references and copies nothing, so all eleven services must outlive the controller.
    BattleResultsController(IDailyTasksProgressStorage& tasks, IGameRoundController& round,
                            ISharedRestartGameDataController& restart, ITranslator& translator,
                            INetworkProperties& properties, SharedData& sharedData,
                            ICurrencyStorage<ECurrencyType>& currency, IAnalyticsEvents& analytics, IAds& ads,
                            IGameStatisticStorage& statistics, IAudioController& audio)
        : _tasks(tasks), _round(round), _restart(restart), _translator(translator), _properties(properties),
          _sharedData(sharedData), _currency(currency), _analytics(analytics), _ads(ads), _statistics(statistics),
          _audio(audio)
    {
    }

    bool IsOpen() const override { return _isOpen; }
    void Initialize(IPlayer& player) override;
    // Stores the figure and sends nothing to the view. Survival therefore sets it, like the reward
    // and the danger change, before it opens the window.
    void SetRank(int rank) override { _rank = rank; }
    void SetReward(int reward) override { _reward = reward; }
    void SetDoubleRewardButtonState(bool state) override;
    void SetDangerDelta(int dangerDelta) override { _dangerDelta = dangerDelta; }
    void ShowDanger() override;

    void Show() override;
    void Close() override;
    void Dispose() override;

private:
    void BinderInitialize() override;
    void AddTasksProgress();
    void OnRewardButtonPress();
    void OnRewardedAdShown(EShowResult result);
    void OnTakeDoubleRewardButtonPress();
    void OnOkButtonPress();
    void OnCloseButtonPress();
    void OnTakeInterstitialRewardButtonPress();
    void FinishWindow();

    IDailyTasksProgressStorage& _tasks;
    IGameRoundController& _round;
    ISharedRestartGameDataController& _restart;
    ITranslator& _translator;
    INetworkProperties& _properties;
    SharedData& _sharedData;
    ICurrencyStorage<ECurrencyType>& _currency;
    IAnalyticsEvents& _analytics;
    IAds& _ads;
    IGameStatisticStorage& _statistics;
    IAudioController& _audio;

    // A pointer, unlike the services, because the player arrives later, through Initialize.
    IPlayer* _player = nullptr;
    bool _isOpen = false;
    int _rank = 0;
    int _reward = 0;
    /// What the watched video added to the reward.
    int _bonusReward = 0;
    // Signed: a public rating going from 120 to 110 arrives as -10.
    int _dangerDelta = 0;
    int _kills = 0;
    std::string _mapKey;
    /// A watched double reward spares the player the interstitial.
    bool _isDoubleRewardWatched = false;
};

} // namespace vexmoor
