#pragma once

#include "engine/ui/Rect.h"

namespace vexmoor
{

class IUiUtility
{
public:
    virtual ~IUiUtility() = default;

    /// In pixels from the bottom left, as touches are.
    virtual ui::Box GetScreenCoordinates(const ui::Rect& uiElement) const = 0;
};

class UiUtility final : public IUiUtility
{
public:
    ui::Box GetScreenCoordinates(const ui::Rect& uiElement) const override { return uiElement.ScreenBox(); }
};

} // namespace vexmoor
