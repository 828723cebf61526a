/*
 * Shows the presets as picture buttons in a list. An element forwards its click with its own index
 * and changes its look when told to; the choice itself is made in the controller.
 */
#include "hub/settings/SettingsViewFilterView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(ViewFilterElementView);
VX_COMPONENT(SettingsViewFilterView);

using Unit = ESettingsViewFilterLogicUnit;

void ViewFilterElementView::ReadFields(FieldReader& fields)
{
    fields.Require("picture", _picture).Require("border", _border).Require("name", _name).Require("button", _button);
}

void ViewFilterElementView::OnCreated()
{
    // The index and the callback are read at click time, so Initialize and SetOnButtonClick may
    // follow creation, but both must come before the first click.
    _button->OnClick += {this, [this] { _onClick(_index); }};
}

// Keeps the name's key but draws no text; SetName does that once the key is translated.
void ViewFilterElementView::Initialize(int index, std::string nameKey, const Texture* picture)
{
    _index = index;
    _nameKey = std::move(nameKey);
    _picture->SetSprite(picture);
}

// The selected element cannot be clicked, so the current preset is not chosen and saved again. Its
// border turns white while the others stay at half grey.
void ViewFilterElementView::SetSelectedState(bool isSelected)
{
    _button->SetInteractable(!isSelected);
    _border->SetColor(isSelected ? Color::White() : Color{0.5f, 0.5f, 0.5f});
}

void ViewFilterElementView::SetName(std::string_view name)
{
    _name->SetText(name);
}

void SettingsViewFilterView::ReadFields(FieldReader& fields)
{
    SettingsPageView::ReadFields(fields);
    fields.Require("list", _list);
}

void SettingsViewFilterView::BinderInitialize()
{
    SwitchOn(Unit::Open, Unit::Close);
    _binder.AddListenerObject(Unit::AttachView,
                              [this](GameObject& element) { ui::Rect::Of(element).AttachTo(*_list); });
    WireButtons(Unit::OnOpenButtonPress, Unit::OnBackButtonPress, Unit::OnCloseButtonPress);
}

} // namespace vexmoor
