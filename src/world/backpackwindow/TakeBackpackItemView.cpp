/*
 * Shows one item and turns taps on it into marks. `SetData` fills in the texts and icon, while
 * `SetState` alone decides the colour and whether the button reacts. A tap switches between
 * `Normal` and `Selected` and is then reported through the callback; the other two states ignore
 * it. `Despawn` clears the mark and callback before the row returns to the pool.
 */
#include "world/backpackwindow/TakeBackpackItemView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/pooling/IPoolWrapper.h"
#include "services/translator/ITranslator.h"

namespace vexmoor
{

VX_COMPONENT(TakeBackpackItemView);

namespace
{

constexpr Color SelectedColor{240 / 255.0f, 201 / 255.0f, 34 / 255.0f, 1};
constexpr std::string_view QuantityTextArmorKey = "QUANTITY_TEXT_ARMOR";
constexpr std::string_view QuantityTextOtherKey = "QUANTITY_TEXT";

} // namespace

void TakeBackpackItemView::ReadFields(FieldReader& fields)
{
    fields.Require("selectItemButton", _selectItemButton)
        .Require("background", _background)
        .Require("icon", _icon)
        .Require("name", _name)
        .Require("quantityText", _quantityText)
        .Require("quantityValueText", _quantityValueText);
}

void TakeBackpackItemView::OnCreated()
{
    // Read before any `SetState` can paint the background, because this is the colour that
    // unmarked rows return to.
    _normalColor = _background->GetColor();
    _selectItemButton->OnClick += {this, &TakeBackpackItemView::SelectItemButtonOnClick};
}

void TakeBackpackItemView::Initialize(IPoolWrapper& pool, const ITranslator& translator)
{
    _pool = &pool;
    _translator = &translator;
    SetState(State::Normal);
}

void TakeBackpackItemView::SetData(const IInventoryItemData& item)
{
    _itemName = item.Name();
    _type = item.ItemType();
    const bool isArmor = _type == EInventoryItemType::Armor;
    // Armor and aid kits carry a translation key as their name; other names are shown as they are.
    _name->SetText(isArmor || _type == EInventoryItemType::AidKit ? _translator->Get(_itemName) : _itemName);
    _quantityText->SetText(_translator->Get(isArmor ? QuantityTextArmorKey : QuantityTextOtherKey));
    _quantityValueText->SetText(std::to_string(item.Quantity()));
    _icon->SetSprite(item.Icon());
    _icon->SetEnabled(item.Icon() != nullptr);
}

void TakeBackpackItemView::SetState(State state)
{
    _state = state;
    // `DisabledSelected` leaves the button as it was, so the check in `SelectItemButtonOnClick` is
    // what stops a tap there.
    if (state != State::DisabledSelected)
        _selectItemButton->SetInteractable(state != State::Disabled);
    _background->SetColor(state == State::Selected || state == State::DisabledSelected ? SelectedColor : _normalColor);
}

void TakeBackpackItemView::SelectItemButtonOnClick()
{
    if (_state != State::Normal && _state != State::Selected)
        return;
    const bool isMarked = _state == State::Normal;
    // Changed before the callback runs, so that whoever counts the selected rows there already
    // finds this one in its new state.
    SetState(isMarked ? State::Selected : State::Normal);
    _onItemSelected(*this, isMarked);
}

void TakeBackpackItemView::Despawn()
{
    SetState(State::Normal);
    _onItemSelected = nullptr;
    _pool->Despawn(Object());
}

} // namespace vexmoor
