/*
 * Shows or hides the hub's overlay layer on binder events and draws the wallet's two balances. The
 * balance view subscribes in Initialize and unsubscribes when destroyed, so the wallet has to
 * outlive it.
 */
#include "hub/menu/BaseWindows.h"

#include "engine/scene/ComponentFields.h"
#include "frame/binder/ShowOn.h"

#include <cstdlib>

namespace vexmoor
{

VX_COMPONENT(BaseWindowsView);
VX_COMPONENT(DrawBalanceView);

void BaseWindowsView::BinderInitialize()
{
    ShowCanvasOn(_binder, Object(), EBaseWindowsLogicUnit::Open, EBaseWindowsLogicUnit::Close);
}

std::string FormatBalance(int value)
{
    // The space is a literal of the pattern, so it stands even before fewer than four digits.
    const std::string digits = std::to_string(std::abs(value));
    // 12345 splits at 2 and gives "12 345"; 500 splits at 0 and gives " 500". There is one space
    // at most, so -1234567 gives "-1234 567".
    const size_t split = digits.size() > 3 ? digits.size() - 3 : 0;
    return fmt::format("{}{} {}", value < 0 ? "-" : "", digits.substr(0, split), digits.substr(split));
}

void DrawBalanceView::ReadFields(FieldReader& fields)
{
    fields.Read("soft", _softText).Read("hard", _hardText);
}

void DrawBalanceView::Initialize(ICurrencyStorage<ECurrencyType>& wallet)
{
    _wallet = &wallet;
    wallet.OnChange += {this, &DrawBalanceView::OnChange};
    // The event tells of later changes only, so the present amounts are drawn here.
    OnChange(ECurrencyType::Soft, wallet.GetCurrency(ECurrencyType::Soft));
    OnChange(ECurrencyType::Hard, wallet.GetCurrency(ECurrencyType::Hard));
}

void DrawBalanceView::OnDestroyed()
{
    if (_wallet)
        _wallet->OnChange -= {this, &DrawBalanceView::OnChange};
}

void DrawBalanceView::OnChange(ECurrencyType currency, int value)
{
    // Another currency yields an empty handle, which the check below skips just like a text that
    // was not set.
    const Handle<ui::Text>& field = currency == ECurrencyType::Soft   ? _softText
                                    : currency == ECurrencyType::Hard ? _hardText
                                                                      : Handle<ui::Text>{};
    if (field)
        field->SetText(FormatBalance(value));
}

} // namespace vexmoor
