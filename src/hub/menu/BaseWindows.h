#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "frame/binder/View.h"
#include "frame/common/GameEnums.h"
#include "frame/currency/ICurrencyStorage.h"
#include "frame/windows/IWindow.h"

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EBaseWindowsLogicUnit, Open, Close)

/// The layer of the hub's overlay that the shops and the dialogue put away while the camera is elsewhere.
class IBaseWindowsController : public ILogic<EBaseWindowsLogicUnit>, public IWindow
{
};

class BaseWindowsController final : public IBaseWindowsController
{
public:
    void Show() override { _binder.InvokeEvent(EBaseWindowsLogicUnit::Open); }
    void Close() override { _binder.InvokeEvent(EBaseWindowsLogicUnit::Close); }
};

class BaseWindowsView final : public View<EBaseWindowsLogicUnit>
{
private:
    void BinderInitialize() override;
};

/// A balance as the hub shows it: a space before the last three digits, as in "12 345".
std::string FormatBalance(int value);

/// The soft and hard balances of the wallet.
class DrawBalanceView final : public Component
{
public:
    void Initialize(ICurrencyStorage<ECurrencyType>& wallet);

    void ReadFields(FieldReader& fields) override;

private:
    void OnDestroyed() override;
    void OnChange(ECurrencyType currency, int value);

    Handle<ui::Text> _softText;
    Handle<ui::Text> _hardText;
    ICurrencyStorage<ECurrencyType>* _wallet = nullptr;
};

} // namespace vexmoor
