#pragma once

#include "frame/binder/Binder.h"
#include "frame/common/GameEnums.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

class IPlayer;
struct ShopSkinData;

BOOST_DEFINE_ENUM_CLASS(EShopSkinsLogicUnit, Open, Close, OpenBankButtonPressed, AttachSkinView, CloseButtonPressed)

enum class EShopSkinsWindowResult
{
    OnBank,
    OnSkins,
    OnClose
};

/// The figure that wears the skin which the shop has selected.
class ISkinAvatarController
{
public:
    virtual ~ISkinAvatarController() = default;

    virtual void AddPlayerModel(const ShopSkinData& shopSkinData) = 0;
    virtual void SelectModel(const std::string& name) = 0;
};

/// In the hub that is the player's own avatar.
class IBaseAvatarController : public ISkinAvatarController
{
public:
    virtual void Initialize(IPlayer& localPlayer) = 0;
};

class IShopSkinsController : public ILogic<EShopSkinsLogicUnit>, public IWindow, public virtual IDisposable
{
public:
    /// Builds the entries and selects the profile's skin.
    virtual void Initialize(ISkinAvatarController& skinAvatarController) = 0;
    /// Replaces the earlier subscriber.
    virtual void SubscribeWindowResult(Action<EShopSkinsWindowResult> onWindowResult) = 0;
    /// Puts the skins priced in that currency first.
    virtual void SortByCurrencyType(ECurrencyType currencyType) = 0;
    virtual void SetAsFirstSkin(const ShopSkinData& skin) = 0;
};

} // namespace vexmoor
