#pragma once

#include "economy/rateme/IRateMeWindow.h"
#include "frame/binder/View.h"

#include <vector>

namespace vexmoor
{

namespace ui
{
class Button;
} // namespace ui

/// The row of star buttons: a tap lights that star and those before it, and reports its number.
class Stars final : public Component
{
public:
    void SetOnSelect(Action<int> onSelect);

private:
    void ReadFields(FieldReader& fields) override;
    void Select(size_t index);

    std::vector<Handle<ui::Button>> _buttons;
    Action<int> _onSelect;
};

class RateMeWindowView final : public View<ERateMeWindowLogicUnit>
{
private:
    void ReadFields(FieldReader& fields) override;
    void BinderInitialize() override;

    Handle<ui::Button> _closeButton;
    Handle<ui::Button> _neverButton;
    Handle<ui::Button> _rateButton;
    Handle<Stars> _stars;
};

} // namespace vexmoor
