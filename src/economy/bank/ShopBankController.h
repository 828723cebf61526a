/*
 * Declares the bank's controller, which holds its services by reference and owns none of them.
 * Rows exist from Initialize on, and the subscriber stays until Dispose or the next subscription;
 * Show and Close only raise events for the view.
 */
#pragma once

#include "economy/bank/IShopBankController.h"
#include "frame/common/GameEnums.h"
#include "services/ads/IAds.h"

#include <vector>

namespace vexmoor
{

class IAdProductsCooldownController;
class IAnalyticsEvents;
class IAudioController;
class IGameStatisticStorage;
class IIconsDataProvider;
class IItemAwardWindowController;
class IMessageBox;
class IPoolWrapper;
class IShopIAPElement;
class IShopIAPsDataProvider;
class ITranslator;
struct ShopIAPData;
template <class T> class ICurrencyStorage;

/// The bank hands out soft currency: each video product is taken by watching one rewarded video, then rests for a
/// while and counts down on its row.
class ShopBankController final : public Tracked, public IShopBankController
{
public:
    ShopBankController(IShopIAPsDataProvider& products, IAdProductsCooldownController& cooldowns, IPoolWrapper& pools,
                       IIconsDataProvider& icons, ITranslator& translator, IAds& ads, IMessageBox& messageBox,
                       IItemAwardWindowController& awardWindow, ICurrencyStorage<ECurrencyType>& currency,
                       IGameStatisticStorage& statistics, IAnalyticsEvents& analytics, IAudioController& audio);

    void Initialize() override;
    void SubscribeWindowResult(Action<EShopBankWindowResult> onWindowResult) override;
    void Show() override { _binder.InvokeEvent(EShopBankLogicUnit::Open); }
    void Close() override { _binder.InvokeEvent(EShopBankLogicUnit::Close); }
    void Dispose() override;

private:
    // Filled by position in the constructor, so the members and the constructor's list must keep
    // the same order. The services must outlive the controller.
    struct Services
    {
        IShopIAPsDataProvider& Products;
        IAdProductsCooldownController& Cooldowns;
        IPoolWrapper& Pools;
        IIconsDataProvider& Icons;
        ITranslator& Translator;
        IAds& Ads;
        IMessageBox& MessageBox;
        IItemAwardWindowController& AwardWindow;
        ICurrencyStorage<ECurrencyType>& Currency;
        IGameStatisticStorage& Statistics;
        IAnalyticsEvents& Analytics;
        IAudioController& Audio;
    };

    // Pairs a product with the view that shows it; neither is owned. Product points into the
    // provider's list and is valid until the next load.
    struct Row
    {
        const ShopIAPData* Product;
        IShopIAPElement* Element;
    };

    void BinderInitialize() override;
    // Writes only what depends on the language, so it can run again on rows already built.
    void WriteTexts(const Row& row) const;
    void Take(const ShopIAPData& product);
    void OnVideoWatched(const ShopIAPData& product, EShowResult result);
    void Report(EShopBankWindowResult result);

    Services _services;
    // Emptied and refilled by Initialize; IAP products have no entry.
    std::vector<Row> _rows;
    Action<EShopBankWindowResult> _onWindowResult;
};

} // namespace vexmoor
