/*
 * Builds a shop entry for each catalogue skin and turns presses on its buttons into purchases,
 * video rewards and a change of the worn skin. Initialize has to come first, since it sets the
 * avatar that SelectCurrentSkin dresses and fills the entries that sorting and refreshing walk
 * through. A buy press goes through Acquire to soft currency or to a rewarded video, and both
 * paths end in Grant, which stores ownership and opens the award window. A select press, or a yes
 * in that window, reaches SelectCurrentSkin, which updates the entries, the avatar and the saved
 * profile together.
 */
#include "economy/skinshop/ShopSkinsController.h"

#include "contracts/economy/IGameStatisticStorage.h"
#include "contracts/economy/IIconsDataProvider.h"
#include "contracts/economy/IItemAwardWindowController.h"
#include "contracts/economy/ISkins.h"
#include "economy/common/DigitPattern.h"
#include "economy/skinshop/ShopSkinsView.h"
#include "frame/access/IEngineAPI.h"
#include "frame/audio/IAudioController.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/messagebox/IMessageBox.h"
#include "frame/pooling/IPoolWrapper.h"
#include "frame/profile/SharedData.h"
#include "services/analytics/IAnalyticsEvents.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

using Unit = EShopSkinsLogicUnit;

ShopSkinsController::ShopSkinsController(IShopSkinsDataProvider& catalogue, IShopSkinsStorage& owned,
                                         SharedData& profile, IPoolWrapper& pools, IIconsDataProvider& icons,
                                         ITranslator& translator, IAds& ads, IMessageBox& messageBox,
                                         IItemAwardWindowController& awardWindow,
                                         ICurrencyStorage<ECurrencyType>& currency, IGameStatisticStorage& statistics,
                                         IAnalyticsEvents& analytics, IAudioController& audio, IEngineAPI& engine)
    : _services{catalogue,  owned,       profile,  pools,      icons,     translator, ads,
                messageBox, awardWindow, currency, statistics, analytics, audio,      engine}
{
    // Names and select captions are translated at the moment they are written, so a language
    // change has to write them again.
    _services.Translator.OnLanguageChange += {this, [this] {
                                                  for (const Entry& entry : _entries)
                                                      WriteTexts(entry);
                                              }};
}

void ShopSkinsController::BinderInitialize()
{
    _binder.AddListenerObject(Unit::OpenBankButtonPressed, [this] {
        Report(EShopSkinsWindowResult::OnBank);
        _services.Audio.PlayClick();
        _services.Analytics.AnalyticsBankOpenController().FlipTab();
    });
    _binder.AddListenerObject(Unit::CloseButtonPressed, [this] {
        Report(EShopSkinsWindowResult::OnClose);
        _services.Audio.PlayClick();
        _services.Analytics.SendEventBankOpen(EBankOpenSource::MainScreen);
    });
}

void ShopSkinsController::Initialize(ISkinAvatarController& skinAvatarController)
{
    _avatar = &skinAvatarController;
    // These pointers, like those kept in the entries and the button callbacks, refer to the
    // catalogue's own records, which must stay in place for as long as the shop uses them.
    std::vector<const ShopSkinData*> skins;
    for (const ShopSkinData& skin : _services.Catalogue.GetShopSkinDatas())
        skins.push_back(&skin);
    std::ranges::stable_sort(skins, {}, &ShopSkinData::SortId);
    for (const ShopSkinData* skin : skins)
    {
        CreateEntry(*skin);
        _avatar->AddPlayerModel(*skin);
    }
    // Comes last because the selection marks existing entries, and the hub's avatar throws for a
    // model that was not added.
    SelectCurrentSkin(_services.Profile.SkinName);
}

void ShopSkinsController::CreateEntry(const ShopSkinData& skin)
{
    IShopSkinElement& element = _services.Pools.SpawnView<ShopSkinView>("SkinElement");
    // The reference holds until the next emplace_back, which may move the entries, so the
    // callbacks below capture the skin rather than the entry.
    Entry& entry = _entries.emplace_back(Entry{&skin, &element, skin.Name});
    element.SetIcon(skin.Icon);
    // A default or IAP skin counts as owned without a look in the storage, so it shows the select
    // button from the start.
    element.SetIsBuyedState(skin.IsDefault || skin.CurrencyType == ECurrencyType::IAP ||
                            _services.Owned.SkinThereIs(skin.Name));
    if (skin.CurrencyType != ECurrencyType::IAP)
        WritePrice(entry, skin);
    element.SetBuyCallback({this, [this, &skin] {
                                _services.Audio.PlayClick();
                                Acquire(skin);
                            }});
    element.SetSelectCallback({this, [this, &skin] {
                                   _services.Audio.PlayClick();
                                   SelectCurrentSkin(skin.Name);
                               }});
    WriteTexts(entry);
    _binder.InvokeEvent(Unit::AttachSkinView, &element);
}

void ShopSkinsController::WriteTexts(const Entry& entry) const
{
    entry.Element->SetNameText(_services.Translator.Get("SKIN_NAME_" + entry.Name));
    entry.Element->SetSelectState(entry.Selected, _services.Translator.Get(entry.Selected ? "SELECTED" : "SELECT"));
}

std::string ShopSkinsController::PriceText(const ShopSkinData& skin) const
{
    // A video skin shows progress against the number of videos: two watched of five gives 2/5.
    if (skin.CurrencyType == ECurrencyType::Ad)
        return fmt::format("{}/{}", _services.Owned.GetGetProgress(skin.Name), skin.CurrencyValue);
    return GroupedDigits(skin.CurrencyValue);
}

void ShopSkinsController::WritePrice(const Entry& entry, const ShopSkinData& skin) const
{
    entry.Element->SetPriceImage(_services.Icons.GetCurrencySprite(skin.CurrencyType));
    entry.Element->SetPriceText(PriceText(skin));
}

// Takes the name by value because the fallback may replace it, and because Initialize passes the
// very profile field that is written at the end.
void ShopSkinsController::SelectCurrentSkin(std::string skinName)
{
    const auto skins = _services.Catalogue.GetShopSkinDatas();
    const auto known = [&](const std::string& name) { return std::ranges::find(skins, name, &ShopSkinData::Name); };
    // A saved skin that has left the catalogue falls back to the first default one, as an empty one does.
    if (skinName.empty() || known(skinName) == skins.end())
    {
        const auto fallback = std::ranges::find_if(skins, &ShopSkinData::IsDefault);
        if (fallback != skins.end())
            skinName = fallback->Name;
    }
    for (Entry& entry : _entries)
    {
        entry.Selected = entry.Name == skinName;
        WriteTexts(entry);
    }
    // The avatar comes before the profile: if it throws for an unknown model, the saved name stays
    // unchanged.
    _avatar->SelectModel(skinName);
    _services.Profile.SkinName = skinName;
    _services.Profile.Save();
}

// A currency other than these two does nothing here; CreateEntry shows IAP skins as owned, so they
// offer no buy button.
void ShopSkinsController::Acquire(const ShopSkinData& skin)
{
    if (skin.CurrencyType == ECurrencyType::Soft)
        BuyWithSoft(skin);
    else if (skin.CurrencyType == ECurrencyType::Ad)
        EarnByVideo(skin);
}

void ShopSkinsController::BuyWithSoft(const ShopSkinData& skin)
{
    if (!_services.Currency.HaveCurrencyForCost(skin))
    {
        Report(EShopSkinsWindowResult::OnBank);
        return;
    }
    _services.Currency.SpendCurrency(skin);
    // The amount is sent as a change of balance: a skin that costs 500 is reported as -500.
    _services.Analytics.SendEventSoftCurrency(ESoftCurrencyCategory::BuyItem, skin.Name, ESoftCurrencyScreen::Shop,
                                              -skin.CurrencyValue);
    Grant(skin);
}

void ShopSkinsController::EarnByVideo(const ShopSkinData& skin)
{
    if (!_services.Ads.IsReadyRewarded())
    {
        const ITranslator& translator = _services.Translator;
        _services.MessageBox.ShowMessage(translator.Get("ERROR"), translator.Get("RETRY_LATER"), nullptr,
                                         translator.Get("OK"));
        return;
    }
    // A finished video moves the progress and the statistic; analytics is told the result whatever
    // it was.
    _services.Ads.ShowRewarded({this, [this, &skin](EShowResult result) {
                                    if (result == EShowResult::Finished)
                                    {
                                        CountVideo(skin);
                                        _services.Statistics.Increment(EStatisticType::AdsWatch);
                                    }
                                    _services.Analytics.SendEventVideoAdsWatch(EVideoAdsWatchPlacement::MainScreen,
                                                                               result);
                                }});
}

// Progress is saved before it is compared with the price, so a video counts even if the skin is
// not earned yet. With a price of 3, the second video rewrites the text as 2/3 and the third calls
// Grant.
void ShopSkinsController::CountVideo(const ShopSkinData& skin)
{
    _services.Owned.AddGetProgress(skin.Name, 1);
    _services.Owned.Save();
    // At or above the price: a price that was lowered after some videos must still grant the skin.
    if (_services.Owned.GetGetProgress(skin.Name) >= skin.CurrencyValue && !_services.Owned.SkinThereIs(skin.Name))
    {
        Grant(skin);
        return;
    }
    const auto entry = std::ranges::find(_entries, skin.Name, &Entry::Name);
    if (entry != _entries.end())
        WritePrice(*entry, skin);
}

// Ownership is saved before the award window opens, so the skin stays with the player whatever the
// answer there.
void ShopSkinsController::Grant(const ShopSkinData& skin)
{
    _services.Owned.AddSkin(skin.Name);
    _services.Owned.Save();
    if (const auto entry = std::ranges::find(_entries, skin.Name, &Entry::Name); entry != _entries.end())
        entry->Element->SetIsBuyedState(true);
    _services.AwardWindow.ShowSkin(skin.Icon, _services.Translator.Get("SKIN_NAME_" + skin.Name),
                                   {this, [this, name = skin.Name](bool select) {
                                        if (select)
                                            SelectCurrentSkin(name);
                                        _services.AwardWindow.Close();
                                        _services.Audio.PlayClick();
                                    }});
}

// Runs until its handle is stopped, by Close or by the next Show. Each pass turns on the buy
// buttons of video skins alone; whether a video is ready is checked at the press, in EarnByVideo.
Routine ShopSkinsController::RefreshAdsState()
{
    while (true)
    {
        for (const Entry& entry : _entries)
            if (entry.Skin->CurrencyType == ECurrencyType::Ad)
                entry.Element->SetButtonBuyEnable(true);
        co_await WaitSeconds(TimeRefreshAdsState);
    }
}

void ShopSkinsController::Show()
{
    _binder.InvokeEvent(Unit::Open);
    // A second Show without a Close would otherwise leave two loops running.
    if (_refresh)
        _refresh->Stop();
    _refresh = _services.Engine.StartRoutineDelegate(RefreshAdsState());
}

void ShopSkinsController::Close()
{
    _binder.InvokeEvent(Unit::Close);
    if (_refresh)
        _refresh->Stop();
    _refresh.reset();
}

// Changes the order on screen while _entries keeps its own. With SortIds 1 soft, 2 video and 3
// soft, asking for video gives 2, 1, 3; inside both groups SortId decides.
void ShopSkinsController::SortByCurrencyType(ECurrencyType currencyType)
{
    if (_entries.empty())
        return;
    std::vector<const Entry*> order;
    for (const Entry& entry : _entries)
        order.push_back(&entry);
    std::ranges::stable_sort(order, [currencyType](const Entry* a, const Entry* b) {
        const bool aFirst = a->Skin->CurrencyType == currencyType;
        const bool bFirst = b->Skin->CurrencyType == currencyType;
        return aFirst != bFirst ? aFirst : a->Skin->SortId < b->Skin->SortId;
    });
    // Indices are given out from the front, so a later move does not displace an entry already put
    // in place.
    for (size_t index = 0; index < order.size(); ++index)
        order[index]->Element->SetSiblingIndex(static_cast<int>(index));
    // The pinned skin goes back on top after the sort. It is passed as a copy because
    // SetAsFirstSkin assigns its argument to _firstSkin, which would otherwise be assigned from
    // itself.
    if (_firstSkin)
        SetAsFirstSkin(ShopSkinData(*_firstSkin));
}

void ShopSkinsController::SetAsFirstSkin(const ShopSkinData& skin)
{
    if (_entries.empty())
        return;
    // Remembered for later sorts even if no entry has this name; with no entries at all, nothing
    // is remembered.
    _firstSkin = skin;
    if (const auto entry = std::ranges::find(_entries, skin.Name, &Entry::Name); entry != _entries.end())
    {
        entry->Element->SetSiblingIndex(0);
        entry->Element->SetPriceText(PriceText(skin));
    }
}

void ShopSkinsController::SubscribeWindowResult(Action<EShopSkinsWindowResult> onWindowResult)
{
    _onWindowResult = std::move(onWindowResult);
}

void ShopSkinsController::Report(EShopSkinsWindowResult result)
{
    // A copy, so the receiver can subscribe another one while it runs without destroying the
    // function being executed.
    const auto receiver = _onWindowResult;
    receiver(result);
}

void ShopSkinsController::Dispose()
{
    // Undoes the subscription made in the constructor, whose callback uses this object.
    _services.Translator.OnLanguageChange.RemoveAll(this);
}

} // namespace vexmoor
