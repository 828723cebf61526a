/*
 * Declares the view of the general settings page, built straight on View; SettingsPageView would
 * also require a back button, which this page does not have.
 */
#pragma once

#include "contracts/hub/ISettingsWindows.h"
#include "frame/binder/View.h"

namespace vexmoor
{

namespace ui
{
class Button;
class InputField;
class Slider;
class Text;
} // namespace ui

class SettingsGeneralView final : public View<ESettingsGeneralLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;
    // Uses the widget handles, so ReadFields must have filled them first.
    void WireWidgets();
    void SetShown(bool shown);

    Handle<ui::Button> _openButton;
    Handle<ui::Button> _closeButton;
    Handle<ui::Button> _changeNicknameButton;
    Handle<ui::InputField> _nickname;
    Handle<ui::Text> _nicknameError;
    Handle<ui::Slider> _music;
    Handle<ui::Slider> _sounds;
    Handle<ui::Slider> _quality;
};

} // namespace vexmoor
