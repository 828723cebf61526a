/*
 * Declares a region's row and the page view that holds the rows. A row keeps its region from
 * SetRegion and uses it both for its label and for the click that the page wires.
 */
#pragma once

#include "hub/settings/SettingsPageView.h"
#include "hub/settings/SettingsServerController.h"

namespace vexmoor
{

namespace ui
{
class Image;
class Text;
} // namespace ui

/// One region's button, coloured by its ping.
class SelectRegionRowView final : public Component
{
public:
    // Both markers lie outside the positive range of measured pings, so one int carries either.
    static constexpr int Waiting = 0;
    static constexpr int Unknown = -1;

    RegionCode Region() const { return _region; }
    // Stores the code without redrawing; the label follows at the next SetPing.
    void SetRegion(RegionCode region) { _region = region; }
    void SetPing(int milliseconds);
    void SetInteractable(bool interactable) { _button->SetInteractable(interactable); }
    void SetSelectCallback(const Action<>& onSelect);

private:
    void ReadFields(FieldReader& fields) override;

    Handle<ui::Text> _label;
    Handle<ui::Button> _button;
    Handle<ui::Image> _buttonImage;
    RegionCode _region{};
};

class SettingsServerView final : public SettingsPageView<ESettingsServerLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    Handle<GameObject> _list;
};

} // namespace vexmoor
