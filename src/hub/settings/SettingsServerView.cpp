/*
 * Draws the region rows and passes their clicks on. The view hangs each attached row in its list
 * and gives it a callback that sends the row's region back as SelectRegion. A row turns a ping
 * into a label and, for a measured value, a button colour.
 */
#include "hub/settings/SettingsServerView.h"

#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace vexmoor
{

VX_COMPONENT(SelectRegionRowView);
VX_COMPONENT(SettingsServerView);

namespace
{

using Unit = ESettingsServerLogicUnit;

// Both limits are inclusive: 75 is green, 76 to 150 yellow, and 151 or more red.
Color ColorOfPing(int milliseconds)
{
    constexpr int GoodPing = 75;
    constexpr int FairPing = 150;
    constexpr Color Dimming{0.7f, 0.7f, 0.7f, 0.7f};
    if (milliseconds <= GoodPing)
        return Color{0, 1, 0} * Dimming;
    return (milliseconds <= FairPing ? Color{1, 0.92156863f, 0.015686275f} : Color{1, 0, 0}) * Dimming;
}

} // namespace

void SelectRegionRowView::ReadFields(FieldReader& fields)
{
    // "button" is read twice because one object supplies both the click target and the image that
    // SetPing colours.
    fields.Require("label", _label).Require("button", _button).Require("button", _buttonImage);
}

// Zero and -1 are the markers Waiting and Unknown, so a measured ping has to be positive. The
// markers change the text and leave the colour of the last measurement; other negative values
// change nothing.
void SelectRegionRowView::SetPing(int milliseconds)
{
    const std::string name = ToUpper(EnumName(_region));
    if (milliseconds == Waiting)
        _label->SetText(name + ": wait..");
    else if (milliseconds == Unknown)
        _label->SetText(name + ": unknow");
    else if (milliseconds > 0)
    {
        _label->SetText(fmt::format("{0}: {1} ms.", name, milliseconds));
        _buttonImage->SetColor(ColorOfPing(milliseconds));
    }
}

void SelectRegionRowView::SetSelectCallback(const Action<>& onSelect)
{
    // Clearing first keeps a second call from making one click fire twice. It also drops listeners
    // added elsewhere, so the button serves this callback alone.
    _button->OnClick.Clear();
    _button->OnClick += onSelect;
}

void SettingsServerView::ReadFields(FieldReader& fields)
{
    SettingsPageView::ReadFields(fields);
    fields.Require("list", _list);
}

void SettingsServerView::BinderInitialize()
{
    SwitchOn(Unit::Open, Unit::Close);
    // The region is copied into the callback here, so SetRegion must come before AttachRegionRow;
    // a later change would not alter what a click sends.
    _binder.AddListenerObject(Unit::AttachRegionRow, [this](SelectRegionRowView& row) {
        ui::Rect::Of(row.Object()).AttachTo(*_list);
        row.SetSelectCallback(
            {this, [this, region = row.Region()] { _binder.InvokeEvent(Unit::SelectRegion, region); }});
    });
    WireButtons(Unit::OpenButtonPressed, Unit::BackButtonPressed, Unit::CloseButtonPressed);
}

} // namespace vexmoor
