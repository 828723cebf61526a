/*
 * Ties the widgets of the login form and of the region picker to their logic units. Each view
 * takes its widgets by field name, then listens for the units that its logic raises and turns
 * button clicks into units going the other way. The views decide nothing themselves: they show
 * what they are told.
 */
#include "app/login/LoginViews.h"

#include "engine/scene/ComponentFields.h"

namespace vexmoor
{

VX_COMPONENT(LoginControllerView);
VX_COMPONENT(SelectRegionView);

void LoginControllerView::ReadFields(FieldReader& fields)
{
    fields.Require("nickname", _nickname).Require("loginButton", _loginButton).Require("errorText", _errorText);
}

void LoginControllerView::BinderInitialize()
{
    using Unit = ELoginLogicUnit;
    _binder.AddListenerObject(Unit::ShowErrorText, [this](std::string_view error) { _errorText->SetText(error); });
    _binder.AddListenerObject(Unit::HideErrorText, [this] { _errorText->SetText(""); });
    _binder.AddListenerObject(Unit::LoginButtonSetState, [this](bool on) { _loginButton->SetInteractable(on); });
    _binder.AddListenerObject(Unit::NicknameInputFieldSetState, [this](bool on) { _nickname->SetInteractable(on); });
    _binder.AddListenerObject(Unit::NicknameInputFieldSetText,
                              [this](std::string_view text) { _nickname->SetText(text); });
    // The text is read at the moment of the click, so the logic gets what the field holds then.
    _loginButton->OnClick += {this, [this] { _binder.InvokeEvent(Unit::LoginButtonPress, _nickname->GetText()); }};
}

void SelectRegionView::ReadFields(FieldReader& fields)
{
    fields.Require("currentRegion", _currentRegion).Require("listButton", _listButton).Require("list", _list);
}

void SelectRegionView::BinderInitialize()
{
    using Unit = ESelectRegionLogicUnit;
    // A press of the list button does not touch the list; it changes only when the logic raises
    // this unit.
    _binder.AddListenerObject(Unit::SwitchListState, [this](bool shown) { _list->SetActive(shown); });
    // A null pointer and an empty name both give the fallback word.
    _binder.AddListenerObject(Unit::DrawCurrentRegion, [this](const std::string* region) {
        _currentRegion->SetText("CURRENT REGION: " + (region && !region->empty() ? *region : "UNKNOW"));
    });
    _binder.AddListenerObject(Unit::AttachRegionRow, [this](GameObject& row) { ui::Rect::Of(row).AttachTo(*_list); });
    _listButton->OnClick += _binder.Invoker(Unit::ListButtonPressed);
}

} // namespace vexmoor
