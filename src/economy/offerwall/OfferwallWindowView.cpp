/*
 * Connects the offer window and the two offer buttons to their logic through binders. In each view
 * ReadFields finds the widgets, and BinderInitialize then forwards clicks as events and subscribes
 * to the events that come back. BinderInitialize uses the widgets, so the fields have to be read
 * first.
 */
#include "economy/offerwall/OfferwallWindowView.h"

#include "economy/offerwall/OfferwallWindowController.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentFields.h"
#include "engine/ui/Animations.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(OfferwallWindowView);
VX_COMPONENT(OfferwallInfoGameView);
VX_COMPONENT(OfferwallInfoLobbyView);

void OfferwallWindowView::ReadFields(FieldReader& fields)
{
    // The strings are the field names that the scene data has to use, so a rename has to be made
    // in both places.
    fields.Require("textTitle", _textTitle)
        .Require("textButton", _textButton)
        .Require("textCaption", _textCaption)
        .Require("imageOffer", _imageOffer)
        .Require("imageCurrency", _imageCurrency)
        .Require("buttonSelect", _buttonSelect)
        .Require("buttonClose", _buttonClose)
        .Require("canvasGroup", _canvasGroup);
}

void OfferwallWindowView::BinderInitialize()
{
    using Unit = EOfferwallWindowLogicUnit;
    _buttonSelect->OnClick += _binder.Invoker(Unit::ButtonSelectPress);
    _buttonClose->OnClick += _binder.Invoker(Unit::ButtonClosePress);
    _binder.AddListenerObject(Unit::Show, this, &OfferwallWindowView::Show);
    // Hides the window through its canvas group; this handler does not deactivate the object,
    // unlike the Hide handlers of the two info views.
    _binder.AddListenerObject(Unit::Close, [this] { _canvasGroup->SetShown(false); });
}

void OfferwallWindowView::Show(const OfferwallWindowData& data)
{
    _canvasGroup->SetShown(true);
    _textTitle->SetText(data.Title);
    _textButton->SetText(data.ButtonText);
    _imageOffer->SetSprite(data.OfferIcon);
    _imageCurrency->SetSprite(data.CurrencyIcon);
    // An empty caption switches off the whole text object. This is set at each Show, so the next
    // offer with a caption switches it on again.
    _textCaption->Object().SetActive(!data.Caption.empty());
    _textCaption->SetText(data.Caption);
}

void OfferwallInfoLobbyView::ReadFields(FieldReader& fields)
{
    fields.Require("button", _button)
        .Require("text", _text)
        .Require("currency", _currency)
        .Require("flashing", _flashing)
        .Require("oscillation", _oscillation);
}

void OfferwallInfoLobbyView::BinderInitialize()
{
    using Unit = EOfferwallInfoLogicUnit;
    _button->OnClick += _binder.Invoker(Unit::ButtonOfferPress);
    _binder.AddListenerObject(Unit::Show, [this] { Object().SetActive(true); });
    _binder.AddListenerObject(Unit::Hide, [this] { Object().SetActive(false); });
    _binder.AddListenerObject(Unit::SetMessage, [this](const std::string& message) { _text->SetText(message); });
    _binder.AddListenerObject(Unit::SetCurrency, [this](const Texture* sprite) { _currency->SetSprite(sprite); });
}

// The animations are tied to the enabled state and not to the Show event, so Show and Hide need
// only switch the object.
void OfferwallInfoLobbyView::OnEnabled()
{
    _flashing->Play();
    _oscillation->Play();
}

void OfferwallInfoLobbyView::OnDisabled()
{
    _flashing->Stop();
    _oscillation->Stop();
}

void OfferwallInfoGameView::ReadFields(FieldReader& fields)
{
    fields.Require("rewardButton", _rewardButton);
}

// Only the press, Show and Hide are wired here; this view has no listener for SetMessage or
// SetCurrency.
void OfferwallInfoGameView::BinderInitialize()
{
    using Unit = EOfferwallInfoLogicUnit;
    _rewardButton->OnClick += _binder.Invoker(Unit::ButtonOfferPress);
    // Switches the button's object, where the lobby view switches its own.
    _binder.AddListenerObject(Unit::Show, [this] { _rewardButton->Object().SetActive(true); });
    _binder.AddListenerObject(Unit::Hide, [this] { _rewardButton->Object().SetActive(false); });
}

} // namespace vexmoor
