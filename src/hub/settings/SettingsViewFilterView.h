/*
 * Declares the preset element and the page view that lists such elements. The element remembers
 * its index and name key, so the controller can compare selections and translate again without
 * going back to the presets.
 */
#pragma once

#include "hub/settings/SettingsPageView.h"
#include "hub/settings/SettingsViewFilterController.h"

namespace vexmoor
{

class Texture;

namespace ui
{
class Image;
class Text;
} // namespace ui

/// One preset's picture button.
class ViewFilterElementView final : public Component
{
public:
    void Initialize(int index, std::string nameKey, const Texture* picture);
    int Index() const { return _index; }
    const std::string& NameKey() const { return _nameKey; }
    void SetSelectedState(bool isSelected);
    void SetName(std::string_view name);
    // Replaces the previous callback, so a click reaches one receiver.
    void SetOnButtonClick(Action<int> onClick) { _onClick = std::move(onClick); }

private:
    void ReadFields(FieldReader& fields) override;
    void OnCreated() override;

    Handle<ui::Image> _picture;
    Handle<ui::Image> _border;
    Handle<ui::Text> _name;
    Handle<ui::Button> _button;
    int _index = 0;
    // The untranslated key, kept because the shown text cannot be turned back into it when the
    // language changes.
    std::string _nameKey;
    Action<int> _onClick;
};

class SettingsViewFilterView final : public SettingsPageView<ESettingsViewFilterLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    Handle<GameObject> _list;
};

} // namespace vexmoor
