/*
 * Declares the views of the offer window and of the two buttons that lead to it. The lobby and
 * battle views share one event enum, so the same kind of logic can drive either; the window view
 * has an enum of its own.
 */
#pragma once

#include "contracts/economy/IOfferwall.h"
#include "frame/binder/View.h"

namespace vexmoor
{

struct OfferwallWindowData;

namespace ui
{
class Button;
class ColorAnimation;
class OscillationAnimation;
class CanvasGroup;
class Image;
class Text;
} // namespace ui

class OfferwallWindowView final : public View<EOfferwallWindowLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    // Expects finished texts: translation and highlighting are done by the logic before the event
    // is sent.
    void Show(const OfferwallWindowData& data);

    // These handles are filled by ReadFields and used from BinderInitialize onwards.
    Handle<ui::Text> _textTitle;
    Handle<ui::Text> _textButton;
    Handle<ui::Text> _textCaption;
    Handle<ui::Image> _imageOffer;
    Handle<ui::Image> _imageCurrency;
    Handle<ui::Button> _buttonSelect;
    Handle<ui::Button> _buttonClose;
    Handle<ui::CanvasGroup> _canvasGroup;
};

/// The hub's offer button: it flashes and wobbles while it is up.
class OfferwallInfoLobbyView final : public View<EOfferwallInfoLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;
    // Starts both animations, and OnDisabled stops the same two; an animation added to one needs
    // its counterpart in the other.
    void OnEnabled() override;
    void OnDisabled() override;

    Handle<ui::Button> _button;
    Handle<ui::Text> _text;
    Handle<ui::Image> _currency;
    Handle<ui::ColorAnimation> _flashing;
    Handle<ui::OscillationAnimation> _oscillation;
};

/// The battle's offer button.
class OfferwallInfoGameView final : public View<EOfferwallInfoLogicUnit>
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void BinderInitialize() override;

    Handle<ui::Button> _rewardButton;
};

} // namespace vexmoor
