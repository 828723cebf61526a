#pragma once

#include "economy/crosspromo/ICrossPromoWindow.h"
#include "frame/common/GameEnums.h"

#include <string_view>

namespace vexmoor
{

class Engine;
class IBaseWindowFSM;
class IGameStatisticStorage;
class ILinkOpener;
class IPlayerPrefsSecure;
template <class T> class ICurrencyStorage;

/// The window that advertises our other game opens at most twice in an installation: on the first visit to the hub,
/// and on the first visit after another battle was started. Its reward is paid once, and ends the showings.
class CrossPromoWindowBuilder final : public Tracked, public ICrossPromoWindowBuilder
{
public:
    static constexpr std::string_view RewardTaken = "CrossPromoRewardTaken";
    static constexpr std::string_view CrossPromoShowedAtStart = "CrossPromoShowedAtStart";
    static constexpr std::string_view CrossPromoShowedAfterBattle = "CrossPromoShowedAfterBattle";
    static constexpr std::string_view BattlesBeforeCrossPromo = "CrossPromoBattlesBefore";
    static constexpr int CrossPromoRewardCount = 5000;
    /// The tracker that counts the players we send to the other game.
    static constexpr std::string_view CrossPromoAppDeeplink = "https://go.ridgefall.games/pqzmrk4";

    CrossPromoWindowBuilder(IPlayerPrefsSecure& store, IGameStatisticStorage& statistics, IBaseWindowFSM& windows,
                            ICurrencyStorage<ECurrencyType>& currency, ICrossPromoWindowController& window,
                            Engine& engine);

    bool TryShowCrossPromoWindow() override;
    void CustomUpdate(float deltaTime) override;

private:
    void PayReward();

    IPlayerPrefsSecure& _store;
    IGameStatisticStorage& _statistics;
    IBaseWindowFSM& _windows;
    ICurrencyStorage<ECurrencyType>& _currency;
    ILinkOpener& _links;
    bool _shouldShowWindow = false;
    float _windowsShowDelay = 5;
};

} // namespace vexmoor
