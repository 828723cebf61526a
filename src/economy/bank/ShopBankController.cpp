/*
 * Builds the bank's rows and pays soft currency for watched videos. Initialize spawns one pooled
 * row per product that isn't an IAP and sends it to the view; a press on a video row leads to
 * Take, then to the ad service, then to OnVideoWatched, which starts the rest and pays. No row is
 * touched after a payment: video rows ask the cooldowns for their remaining time through the
 * source they were given. Rows point into the product provider's list, so Initialize must run
 * again after that list is reloaded.
 */
#include "economy/bank/ShopBankController.h"

#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/economy/IIconsDataProvider.h"
#include "contracts/economy/IItemAwardWindowController.h"
#include "economy/bank/AdProductsCooldownController.h"
#include "economy/bank/ShopBankView.h"
#include "economy/bank/ShopIAPData.h"
#include "economy/common/DigitPattern.h"
#include "engine/core/Log.h"
#include "frame/audio/IAudioController.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/pooling/IPoolWrapper.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = EShopBankLogicUnit;

namespace
{

// The bonus is part of SoftAmount, so it is subtracted for the first figure: 1500 with a bonus of
// 500 gives "1 000" plus " 500" on one line and a total of "1 500" on the next. Without a bonus
// only the total is written.
std::string AmountText(const ShopIAPData& product, const ITranslator& translator)
{
    if (product.Bonus <= 0)
        return fmt::format("<color=yellow>{}!</color>", GroupedDigits(product.SoftAmount));
    return fmt::format("{} + {} {}\n<color=yellow>{} {}!</color>", GroupedDigits(product.SoftAmount - product.Bonus),
                       GroupedDigits(product.Bonus), translator.Get("FREE"), translator.Get("TOTAL"),
                       GroupedDigits(product.SoftAmount));
}

} // namespace

ShopBankController::ShopBankController(IShopIAPsDataProvider& products, IAdProductsCooldownController& cooldowns,
                                       IPoolWrapper& pools, IIconsDataProvider& icons, ITranslator& translator,
                                       IAds& ads, IMessageBox& messageBox, IItemAwardWindowController& awardWindow,
                                       ICurrencyStorage<ECurrencyType>& currency, IGameStatisticStorage& statistics,
                                       IAnalyticsEvents& analytics, IAudioController& audio)
    : _services{products,   cooldowns,   pools,    icons,      translator, ads,
                messageBox, awardWindow, currency, statistics, analytics,  audio}
{
    // The texts hold translated words, so a change of language rewrites them on the rows already
    // built.
    _services.Translator.OnLanguageChange += {this, [this] {
                                                  for (const Row& row : _rows)
                                                      WriteTexts(row);
                                              }};
}

void ShopBankController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::OpenSkinsButtonPressed, [this] {
        Report(EShopBankWindowResult::OnSkins);
        _services.Audio.PlayClick();
        _services.Analytics.AnalyticsBankOpenController().FlipTab();
    });
    _binder.AddListenerObject(Unit::CloseButtonPressed, [this] {
        Report(EShopBankWindowResult::OnClose);
        _services.Audio.PlayClick();
        _services.Analytics.SendEventBankOpen(EBankOpenSource::MainScreen);
    });
}

void ShopBankController::Initialize()
{
    _rows.clear();
    for (const ShopIAPData& product : _services.Products.GetShopIAPDatas())
    {
        if (product.CurrencyType == ECurrencyType::IAP)
            continue;
        IShopIAPElement& element = _services.Pools.SpawnView<ShopIAPView>("IAPElement");
        const Row& row = _rows.emplace_back(Row{&product, &element});
        element.SetIcon(product.Icon);
        // A pooled row may still hold the state of its last use, so price, rest and callbacks are
        // set even where this product has none.
        element.SetPriceText("-");
        element.SetPriceImage(_services.Icons.GetCurrencySprite(product.CurrencyType));
        element.SetCooldownShown(false);
        element.SetBuyCallback(nullptr);
        element.SetCountdownSource(nullptr);
        if (product.CurrencyType == ECurrencyType::Ad)
        {
            element.SetBuyCallback({this, [this, &product] { Take(product); }});
            // Set here as well, so that a resting product can't be pressed before the row's first
            // update.
            element.SetCooldownShown(!_services.Cooldowns.IsProductAvailable(product.Id));
            element.SetCountdownSource(
                {this, [this, &product] { return _services.Cooldowns.GetRemainingTime(product.Id); }});
        }
        WriteTexts(row);
        _binder.InvokeEvent(Unit::AttachView, &element);
    }
}

void ShopBankController::WriteTexts(const Row& row) const
{
    row.Element->SetAmountText(AmountText(*row.Product, _services.Translator));
    if (row.Product->CurrencyType == ECurrencyType::Ad)
        row.Element->SetPriceText(_services.Translator.Get("AdBuyText"));
}

void ShopBankController::Take(const ShopIAPData& product)
{
    // Checked again at the press, since products that share an id rest together and the row is
    // only as fresh as its last update.
    if (!_services.Cooldowns.IsProductAvailable(product.Id))
    {
        Log::Error("Product not available!");
        return;
    }
    if (!_services.Ads.IsReadyRewarded())
    {
        const ITranslator& translator = _services.Translator;
        _services.MessageBox.ShowMessage(translator.Get("ERROR"), translator.Get("RETRY_LATER"), nullptr,
                                         translator.Get("OK"));
        return;
    }
    // The product is kept by reference until the video ends, so the provider's list must not be
    // reloaded in between.
    _services.Ads.ShowRewarded({this, [this, &product](EShowResult result) { OnVideoWatched(product, result); }});
}

void ShopBankController::OnVideoWatched(const ShopIAPData& product, EShowResult result)
{
    _services.Analytics.SendEventVideoAdsWatch(EVideoAdsWatchPlacement::MainScreen, result);
    // A video that didn't finish is still reported to analytics, but starts no rest and pays
    // nothing.
    if (result != EShowResult::Finished)
        return;
    _services.Cooldowns.UseProduct(product.Id);
    // Saved at once, so that the rest outlives a restart right after the video.
    _services.Cooldowns.Save();
    _services.Statistics.Increment(EStatisticType::AdsWatch);
    _services.AwardWindow.ShowCurrency(ECurrencyType::Soft, _services.Translator.Get("REWARD"),
                                       GroupedDigits(product.SoftAmount), {this, [this] {
                                                                               _services.Audio.PlayClick();
                                                                               _services.AwardWindow.Close();
                                                                           }});
    // Paid here and not in the window's callback, so the sum doesn't depend on the player's
    // answer.
    _services.Currency.AddCurrency(ECurrencyType::Soft, product.SoftAmount);
    _services.Analytics.SendEventSoftCurrency(ESoftCurrencyCategory::BuySoft, "", ESoftCurrencyScreen::Shop,
                                              product.SoftAmount);
}

void ShopBankController::SubscribeWindowResult(Action<EShopBankWindowResult> onWindowResult)
{
    _onWindowResult = std::move(onWindowResult);
}

void ShopBankController::Report(EShopBankWindowResult result)
{
    // Calls a copy, so that a receiver may subscribe anew or call Dispose without destroying the
    // callback that is running.
    const auto receiver = _onWindowResult;
    receiver(result);
}

void ShopBankController::Dispose()
{
    _services.Translator.OnLanguageChange.RemoveAll(this);
    _onWindowResult = nullptr;
}

} // namespace vexmoor
