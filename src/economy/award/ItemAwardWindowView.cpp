/*
 * Fills the award window and fits its frame around the content. A Show event reveals the canvas
 * group, moves the object in front of its siblings, writes the data and starts a routine that
 * sizes the frame one frame later. Presses on the two buttons go back through the binder and don't
 * hide the window by themselves; a Close event does.
 */
#include "economy/award/ItemAwardWindowView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include <limits>

namespace vexmoor
{

VX_COMPONENT(ItemAwardWindowView);

using Unit = EItemAwardWindowLogicUnit;

void ItemAwardWindowView::ReadFields(FieldReader& fields)
{
    fields.Require("title", _textTitle)
        .Require("buttonText", _textButton)
        .Require("caption", _textCaption)
        .Require("skinImage", _imageSkin)
        .Require("currencyImage", _imageCurrency)
        .Require("select", _buttonSelect)
        .Require("close", _buttonClose)
        .Require("skin", _gameObjectSkin)
        .Require("currency", _gameObjectCurrency)
        .Require("window", _rectWindow)
        .Require("content", _rectContent);
}

void ItemAwardWindowView::BinderInitialize()
{
    auto& group = Object().RequireComponent<ui::CanvasGroup>();
    _binder.AddListenerObject(Unit::Show, [this, &group](const ItemAwardWindowData& data) {
        group.SetShown(true);
        // Above whichever window paid the award.
        Object().SetSiblingIndex(std::numeric_limits<size_t>::max());
        Show(data);
        // A wrap still waiting from an earlier showing is stopped, so that only the newest one
        // sizes the frame.
        _wrapping.Stop();
        _wrapping = Object().StartRoutine(WrapContent());
    });
    _binder.AddListenerObject(Unit::Close, [&group] { group.SetShown(false); });
    _buttonSelect->OnClick += _binder.Invoker(Unit::ButtonSelectPress);
    _buttonClose->OnClick += _binder.Invoker(Unit::ButtonClosePress);
}

void ItemAwardWindowView::Show(const ItemAwardWindowData& data)
{
    // Just one of the two areas is active, and only its image gets the sprite; the hidden one
    // keeps its former picture.
    const bool isSkin = data.ContentType == EItemAwardContentType::Skin;
    _gameObjectSkin->SetActive(isSkin);
    _gameObjectCurrency->SetActive(!isSkin);
    (isSkin ? _imageSkin : _imageCurrency)->SetSprite(data.Sprite);
    _textTitle->SetText(data.Title);
    _textButton->SetText(data.ButtonText);
    _textCaption->Object().SetActive(!data.Caption.empty());
    _textCaption->SetText(data.Caption);
}

Routine ItemAwardWindowView::WrapContent()
{
    co_await NextFrame();
    // The content hangs from the frame's top, under the title band; half the margin goes to each side of it.
    const float titleBand = -_rectContent->AnchoredPosition().y - Margin / 2;
    // With the content at y -100 and 300 by 200 in size, the band is 100 - 20 = 80 and the frame
    // becomes 340 by 320.
    const Vector2 content = _rectContent->Size();
    _rectWindow->SetSizeDelta({content.x + Margin, titleBand + content.y + Margin});
}

} // namespace vexmoor
