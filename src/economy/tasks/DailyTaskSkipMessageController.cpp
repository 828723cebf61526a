/*
 * Asks whether to finish a daily task early for a price and passes the answer to the caller of
 * Show. Show gathers texts, icons and prices into one record and sends it out through the binder;
 * the two buttons come back through Answer. Answering does not close the message, which is left to
 * Close.
 */
#include "economy/tasks/DailyTaskSkipMessageController.h"

#include "contracts/economy/IIconsDataProvider.h"
#include "frame/currency/ICurrencyStorage.h"
#include "services/ads/IAds.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = EDailyTaskSkipMessageLogicUnit;

void DailyTaskSkipMessageController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::ButtonApplyPress, [this] { Answer(true); });
    _binder.AddListenerObject(Unit::ButtonCancelPress, [this] { Answer(false); });
}

void DailyTaskSkipMessageController::Show(ECurrencyType skipCurrency, int skipPrice, ECurrencyType complitedCurrency,
                                          int complitedPrice, Action<bool> onClosed)
{
    _onClosed = std::move(onClosed);
    const bool byVideo = skipCurrency == ECurrencyType::Ad;
    // Soft currency has to cover the price and a video has to be ready; other currencies leave the
    // confirm button on.
    bool canConfirm = true;
    if (skipCurrency == ECurrencyType::Soft)
        canConfirm = _currency.HaveCurrencyForCost(skipCurrency, skipPrice);
    else if (byVideo)
        canConfirm = _ads.IsReadyRewarded();
    const DailyTaskSkipMessageWindowData data{
        .Message = _translator.Get("DAILY_TASK_MSG"),
        .MessageSkip = _translator.Get(byVideo ? "DAILY_TASK_MSG_SKIP_AD" : "DAILY_TASK_MSG_SKIP"),
        .MessageComplited = _translator.Get("DAILY_TASK_MSG_COMPLITED"),
        .PriceSkip = skipPrice,
        .PriceComplited = complitedPrice,
        .SpriteSkipIcon = _icons.GetCurrencySprite(skipCurrency),
        .SpriteComplitedIcon = _icons.GetCurrencySprite(complitedCurrency),
        .ButtonApplyEnable = canConfirm,
        .IsShowSkipPrice = !byVideo,
    };
    _binder.InvokeEvent(Unit::Show, data);
}

void DailyTaskSkipMessageController::Answer(bool confirmed)
{
    // Emptied before the call, so a callback that opens the message again keeps the new callback
    // set by Show.
    const auto onClosed = std::exchange(_onClosed, nullptr);
    onClosed(confirmed);
}

} // namespace vexmoor
