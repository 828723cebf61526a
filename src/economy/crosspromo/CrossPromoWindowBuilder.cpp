/*
 * Decides whether the advertising window is due on a visit, records that in the saved store, and
 * opens the window after a delay. TryShowCrossPromoWindow arms a flag, CustomUpdate counts the
 * delay down and switches windows, and PayReward runs when the window controller reports the
 * reward press. The saved keys carry the state between sessions.
 */
#include "economy/crosspromo/CrossPromoWindowBuilder.h"

#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/hub/IBaseWindowFSM.h"
#include "engine/scene/Engine.h"
#include "engine/web/ILinkOpener.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/profile/IPlayerPrefsSecure.h"

namespace vexmoor
{

CrossPromoWindowBuilder::CrossPromoWindowBuilder(IPlayerPrefsSecure& store, IGameStatisticStorage& statistics,
                                                 IBaseWindowFSM& windows, ICurrencyStorage<ECurrencyType>& currency,
                                                 ICrossPromoWindowController& window, Engine& engine)
    : _store(store), _statistics(statistics), _windows(windows), _currency(currency), _links(engine.Get<ILinkOpener>())
{
    window.SubscribeRewardTake({this, &CrossPromoWindowBuilder::PayReward});
}

bool CrossPromoWindowBuilder::TryShowCrossPromoWindow()
{
    if (_store.HasKey(RewardTaken))
        return false;
    const int battles = _statistics.Get(EStatisticType::GameStart);
    // With 3 battles at the first visit, 3 is stored and the window is due. A later visit still at
    // 3 returns false; at 4 it is due once more, and from then on CrossPromoShowedAfterBattle
    // blocks it.
    if (!_store.HasKey(BattlesBeforeCrossPromo) && !_store.HasKey(CrossPromoShowedAtStart))
    {
        _store.SetInt(CrossPromoShowedAtStart, 1);
        _store.SetInt(BattlesBeforeCrossPromo, battles);
    }
    else if (_store.HasKey(BattlesBeforeCrossPromo) && _store.GetInt(BattlesBeforeCrossPromo) != battles &&
             !_store.HasKey(CrossPromoShowedAfterBattle))
        _store.SetInt(CrossPromoShowedAfterBattle, 1);
    else
        return false;
    // Saved before the window opens, so a showing counts from the moment it was due.
    _store.Save();
    _shouldShowWindow = true;
    return true;
}

void CrossPromoWindowBuilder::CustomUpdate(float deltaTime)
{
    if (!_shouldShowWindow)
        return;
    _windowsShowDelay -= deltaTime;
    if (_windowsShowDelay > 0)
        return;
    _shouldShowWindow = false;
    _windows.Switch(EBaseWindowType::CrossPromoWindow);
}

void CrossPromoWindowBuilder::PayReward()
{
    // The saved key, not the window, keeps a second press from paying again.
    if (_store.HasKey(RewardTaken))
        return;
    _links.Open(std::string(CrossPromoAppDeeplink));
    _currency.AddCurrency(ECurrencyType::Soft, CrossPromoRewardCount);
    _store.SetInt(RewardTaken, 1);
    _store.Save();
}

} // namespace vexmoor
