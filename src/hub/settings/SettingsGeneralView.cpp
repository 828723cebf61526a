/*
 * Connects the widgets of the general settings page to the controller in both directions. Widget
 * events go out as units with the text or number they carry; units from the controller set texts,
 * slider values, focus and visibility. Since a volume uses one unit for both directions, slider
 * values that arrive by unit are written silently, which keeps the exchange from going round in a
 * circle.
 */
#include "hub/settings/SettingsGeneralView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(SettingsGeneralView);

using Unit = ESettingsGeneralLogicUnit;

void SettingsGeneralView::ReadFields(FieldReader& fields)
{
    fields.Require("open", _openButton)
        .Require("close", _closeButton)
        .Require("changeNickname", _changeNicknameButton)
        .Require("nickname", _nickname)
        .Require("nicknameError", _nicknameError)
        .Require("music", _music)
        .Require("sounds", _sounds)
        .Require("quality", _quality);
}

void SettingsGeneralView::BinderInitialize()
{
    _binder.AddListenerObject(Unit::Open, [this] { SetShown(true); });
    _binder.AddListenerObject(Unit::Close, [this] { SetShown(false); });
    // Also runs for the slider's own movement, as WireWidgets raises this very unit.
    _binder.AddListenerObject(Unit::ChangeMusicVolume, [this](float volume) { _music->SetValueSilently(volume); });
    _binder.AddListenerObject(Unit::ChangeSoundsVolume, [this](float volume) { _sounds->SetValueSilently(volume); });
    _binder.AddListenerObject(Unit::SetNicknameInputText,
                              [this](const std::string& text) { _nickname->SetText(text); });
    _binder.AddListenerObject(Unit::SetNicknameErrorText, [this](const std::string& text) {
        _nicknameError->SetText(text);
        // Empty text also deactivates the label's object, so no empty label stays on the page.
        _nicknameError->Object().SetActive(!text.empty());
    });
    _binder.AddListenerObject(Unit::SetFocusInputField, [this] {
        // A field that already has the focus is left alone, so an edit under way is not started
        // afresh.
        if (!_nickname->IsFocused())
            _nickname->Focus();
    });
    _binder.AddListenerObject(Unit::SetQualityLevel,
                              [this](int level) { _quality->SetValueSilently(static_cast<float>(level)); });
    _binder.AddListenerObject(Unit::SetQualityLevelMax,
                              [this](int level) { _quality->SetRange(0, static_cast<float>(level)); });
    WireWidgets();
}

void SettingsGeneralView::WireWidgets()
{
    _openButton->OnClick += _binder.Invoker(Unit::OpenButtonPressed);
    _closeButton->OnClick += _binder.Invoker(Unit::CloseButtonPressed);
    _changeNicknameButton->OnClick +=
        {this, [this] { _binder.InvokeEvent(Unit::ChangeNicknamePressed, _nickname->GetText()); }};
    _nickname->OnEndEdit +=
        {this, [this](const std::string& text) { _binder.InvokeEvent(Unit::EndEditNickname, text); }};
    _music->OnValueChanged += {this, [this](float volume) { _binder.InvokeEvent(Unit::ChangeMusicVolume, volume); }};
    _sounds->OnValueChanged += {this, [this](float volume) { _binder.InvokeEvent(Unit::ChangeSoundsVolume, volume); }};
    _quality->OnValueChanged += {this, [this](float value) {
                                     // The slider can stop between levels, so it is snapped to the
                                     // nearest whole one before the index goes out: 1.4 becomes 1
                                     // in both places.
                                     _quality->SetValueSilently(static_cast<float>(RoundToInt(value)));
                                     _binder.InvokeEvent(Unit::OnChangeQuality, RoundToInt(value));
                                 }};
}

void SettingsGeneralView::SetShown(bool shown)
{
    // Ends an edit before the page is hidden, so that the field is not left in editing behind it.
    if (!shown)
        _nickname->EndEdit();
    Object().RequireComponent<ui::CanvasGroup>().SetShown(shown);
}

} // namespace vexmoor
