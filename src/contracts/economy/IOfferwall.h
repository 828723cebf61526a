#pragma once

// The offerwall advertises other apps for a prize. Its lists, store and widgets are all in place, but the controller
// picks no offer, so none is shown.

#include "frame/binder/Binder.h"
#include "frame/common/GameEnums.h"
#include "frame/common/IDisposable.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace vexmoor
{

class Texture;

struct OfferItemData
{
    // Since the last offer was taken; the time is in seconds.
    int MinNumberLaunch = 0;
    int MinTotalTime = 0;
    // Of the lifetime statistics.
    int MinAdsCount = 0;
    int MinGameStart = 0;
    int MinGameLose = 0;
    int MinGameWin = 0;
    int MinPurchaseIAP = 0;
    /// Also its bit among the offers taken.
    int Id = 0;
    int Prize = 0;
    /// Only for the icon: the prize is always paid in soft currency.
    ECurrencyType CurrencyType{};
    const Texture* Icon = nullptr;
    /// The remote file id of its picture.
    std::string ImageID;
    std::string Title;
    std::string PackageNameAndroid;
    std::string PackageNameIOS;

    const std::string& PackageName() const { return PackageNameAndroid; }
};
BOOST_DESCRIBE_STRUCT(OfferItemData, (),
                      (MinNumberLaunch, MinTotalTime, MinAdsCount, MinGameStart, MinGameLose, MinGameWin,
                       MinPurchaseIAP, Id, Prize, CurrencyType, Icon, ImageID, Title, PackageNameAndroid,
                       PackageNameIOS))

class IOfferwallDataProvider
{
public:
    virtual ~IOfferwallDataProvider() = default;

    virtual int OffersCount() const = 0;
    /// The first with that id, or null.
    virtual const OfferItemData* GetOffer(int id) const = 0;
};

/// The offers that ship with the game.
class IOfferwallInternalDataProvider : public IOfferwallDataProvider
{
public:
    virtual void LoadData(std::string_view path) = 0;
};

/// The offers of the remote data service.
class IOfferwallExternalDataProvider : public IOfferwallDataProvider, public virtual IDisposable
{
public:
    /// When the download has ended, for better or worse.
    Event<> OnLoaded;

    virtual bool IsLoaded() const = 0;
    virtual bool IsLoadFail() const = 0;
    virtual void LoadData() = 0;
};

/// Which offers were taken, and the run counters at the last take. Changes are kept only by Save.
class IOfferwallStorage
{
public:
    virtual ~IOfferwallStorage() = default;

    virtual int LastNumberLaunch() const = 0;
    virtual int LastTotalTime() const = 0;
    virtual void Initialize() = 0;
    virtual bool GetOfferShowState(int id) const = 0;
    virtual void SetOfferShowState(int id, bool state) = 0;
    virtual void SetLastShow(int numberLaunch, int totalTime) = 0;
    virtual void Save() = 0;
};

class IOfferwallController
{
public:
    virtual ~IOfferwallController() = default;

    virtual void Initialize() = 0;
    /// Tells whether there is an offer, once that is decided. It replaces a callback that still waits.
    virtual void SubscribeOfferwallResultState(Action<bool> onResult) = 0;
};

BOOST_DEFINE_ENUM_CLASS(EOfferwallWindowLogicUnit, Show, Close, ButtonSelectPress, ButtonClosePress)

class IOfferwallWindowController : public ILogic<EOfferwallWindowLogicUnit>, public virtual IDisposable
{
public:
    /// The callback gets whether the player accepted.
    virtual void Show(const OfferItemData& offer, Action<bool> onWindowClose) = 0;
    /// Counts as a refusal.
    virtual void Close() = 0;
};

BOOST_DEFINE_ENUM_CLASS(EOfferwallInfoLogicUnit, Show, Hide, ButtonOfferPress, SetMessage, SetCurrency)

/// The button that advertises an offer.
class IOfferwallInfoController : public ILogic<EOfferwallInfoLogicUnit>, public virtual IDisposable
{
public:
    virtual void SetOnOfferwallButtonPress(Action<> onPress) = 0;
    virtual void SetIsShowOfferwall(bool isShow) = 0;
    /// Does nothing a second time, even after HideButton, until SetIsShowOfferwall(false).
    virtual void ShowButton(const OfferItemData& offer) = 0;
    virtual void HideButton() = 0;
};

} // namespace vexmoor
