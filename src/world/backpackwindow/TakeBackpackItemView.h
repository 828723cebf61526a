/*
 * A reusable list row that remembers its item's untranslated name, type and marking state for
 * those who manage the list. After spawning it needs `Initialize`, then `SetData`; the callback is
 * set anew for each use, as `Despawn` drops it.
 */
#pragma once

#include "contracts/weapons/InventoryItemData.h"
#include "engine/scene/Component.h"
#include "world/backpackwindow/ITakeBackpackWindowController.h"

namespace vexmoor
{

class IPoolWrapper;
class ITranslator;

namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui

/// One pooled row of the backpack window.
class TakeBackpackItemView final : public Component
{
public:
    using State = EInventoryGroupBackpackItemState;

    void Initialize(IPoolWrapper& pool, const ITranslator& translator);
    void SetData(const IInventoryItemData& item);
    // Does not call the callback; only a tap does.
    void SetState(State state);
    /// Told whether a tap has marked or unmarked the row.
    void SetOnItemSelectedChange(Action<TakeBackpackItemView&, bool> callback)
    {
        _onItemSelected = std::move(callback);
    }
    void Despawn();

    // The untranslated name, by which weapon rows are compared.
    const std::string& Name() const { return _itemName; }
    // The window controller finds the row's operations by this when removing it.
    EInventoryItemType Type() const { return _type; }
    State CurrentState() const { return _state; }

    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void SelectItemButtonOnClick();

    Handle<ui::Button> _selectItemButton;
    Handle<ui::Image> _background;
    Handle<ui::Image> _icon;
    Handle<ui::Text> _name;
    Handle<ui::Text> _quantityText;
    Handle<ui::Text> _quantityValueText;
    Color _normalColor;

    // Null until `Initialize`; `SetData` and `Despawn` use these two pointers unchecked.
    IPoolWrapper* _pool = nullptr;
    const ITranslator* _translator = nullptr;
    Action<TakeBackpackItemView&, bool> _onItemSelected;
    std::string _itemName;
    EInventoryItemType _type = EInventoryItemType::Weapon;
    State _state = State::Normal;
};

} // namespace vexmoor
