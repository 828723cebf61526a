#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/IDisposable.h"
#include "frame/windows/IWindow.h"

#include <string>

namespace vexmoor
{

class IPlayer;

// SetPlayerSkinImage, ShowAd and ShowInterstitialTimerWindow carry nothing any more; they keep the others' numbers.
BOOST_DEFINE_ENUM_CLASS(EBattleResultsLogicUnit, Show, Hide, SetKillsText, SetRewardText, SetDangerSectionState,
                        SetDangerRewardText, SetTotalDangerText, OkButtonPress, OpenRewardWindow, CloseRewardWindow,
                        RewardButtonPress, TakeDoubleRewardButtonPress, SetRewardButtonState, SetPlayerSkinImage,
                        CloseButtonPress, ShowAd, ShowInterstitialTimerWindow, ShowInterstitialRewardWindow,
                        CloseInterstitialRewardWindow, TakeInterstitialRewardButtonPress)

struct BattleResultsData
{
    bool IsWinned = false;
    std::string ResultMessage;
    std::string TopRankString;
};

/// The window that ends a Deathmatch or a Survival battle. The mode sets its figures and then asks for it.
class IBattleResultsController : public ILogic<EBattleResultsLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    /// With whether the player won.
    Event<bool> OnOpen;
    /// The player has finished with the window; the mode then leaves the battle.
    Event<> OnClose;

    virtual bool IsOpen() const = 0;
    virtual void Initialize(IPlayer& player) = 0;
    virtual void SetRank(int rank) = 0;
    /// What the mode has already credited.
    virtual void SetReward(int reward) = 0;
    virtual void SetDoubleRewardButtonState(bool state) = 0;
    virtual void SetDangerDelta(int dangerDelta) = 0;
    /// Adds the ratings to the open window; throws when it is not open.
    virtual void ShowDanger() = 0;
};

} // namespace vexmoor
