/*
 * Declares the shop's controller, the services it works through and the state it keeps between
 * calls. The entries tie each catalogue record to its element on screen, and the window's public
 * calls act on them. Initialize fills the entries and sets the avatar, Show and Close start and
 * stop the refreshing routine, and Dispose ends the language subscription.
 */
#pragma once

#include "contracts/economy/ISkins.h"
#include "economy/skinshop/IShopSkinsController.h"
#include "engine/scene/Routine.h"
#include "services/ads/IAds.h"

#include <map>
#include <optional>

namespace vexmoor
{

class IAnalyticsEvents;
class IAudioController;
class IEngineAPI;
class IGameStatisticStorage;
class IIconsDataProvider;
class IItemAwardWindowController;
class IMessageBox;
class IPoolWrapper;
class IShopSkinElement;
class IShopSkinsDataProvider;
class IShopSkinsStorage;
class ITranslator;
class SharedData;
template <class T> class ICurrencyStorage;

/// The skins shop lists the whole catalogue. A skin is bought with soft currency, or earned one rewarded video at a
/// time; an owned one can be worn, which also dresses the hub's avatar.
class ShopSkinsController final : public Tracked, public IShopSkinsController
{
public:
    /// How often the video skins' buy controls are made pressable again while the shop is up.
    static constexpr float TimeRefreshAdsState = 2;

    ShopSkinsController(IShopSkinsDataProvider& catalogue, IShopSkinsStorage& owned, SharedData& profile,
                        IPoolWrapper& pools, IIconsDataProvider& icons, ITranslator& translator, IAds& ads,
                        IMessageBox& messageBox, IItemAwardWindowController& awardWindow,
                        ICurrencyStorage<ECurrencyType>& currency, IGameStatisticStorage& statistics,
                        IAnalyticsEvents& analytics, IAudioController& audio, IEngineAPI& engine);

    void Initialize(ISkinAvatarController& skinAvatarController) override;
    void SubscribeWindowResult(Action<EShopSkinsWindowResult> onWindowResult) override;
    void SortByCurrencyType(ECurrencyType currencyType) override;
    void SetAsFirstSkin(const ShopSkinData& skin) override;
    void Show() override;
    void Close() override;
    void Dispose() override;

private:
    // Filled by position in the constructor, so the members have to keep the order of its
    // initializer list. The references are not owned and have to outlive the controller.
    struct Services
    {
        IShopSkinsDataProvider& Catalogue;
        IShopSkinsStorage& Owned;
        SharedData& Profile;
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
        IEngineAPI& Engine;
    };

    struct Entry
    {
        // Points into the catalogue, which keeps ownership.
        const ShopSkinData* Skin;
        IShopSkinElement* Element;
        std::string Name;
        // Set by SelectCurrentSkin for the worn skin; WriteTexts turns it into the caption and the
        // state of the button.
        bool Selected = false;
    };

    void BinderInitialize() override;
    void CreateEntry(const ShopSkinData& skin);
    void SelectCurrentSkin(std::string skinName);
    void Acquire(const ShopSkinData& skin);
    void BuyWithSoft(const ShopSkinData& skin);
    void EarnByVideo(const ShopSkinData& skin);
    void CountVideo(const ShopSkinData& skin);
    void Grant(const ShopSkinData& skin);
    std::string PriceText(const ShopSkinData& skin) const;
    void WritePrice(const Entry& entry, const ShopSkinData& skin) const;
    void WriteTexts(const Entry& entry) const;
    void Report(EShopSkinsWindowResult result);
    Routine RefreshAdsState();

    Services _services;
    // Set by Initialize, which has to run before a skin is selected.
    ISkinAvatarController* _avatar = nullptr;
    // In SortId order, as created; SortByCurrencyType moves the elements on screen and leaves this
    // order alone.
    std::vector<Entry> _entries;
    // The skin pinned to the top, kept as a copy so that each sort can put it back there.
    std::optional<ShopSkinData> _firstSkin;
    // Holds a value from Show until Close.
    std::optional<RoutineHandle> _refresh;
    Action<EShopSkinsWindowResult> _onWindowResult;
};

} // namespace vexmoor
