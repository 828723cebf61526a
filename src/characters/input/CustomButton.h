#pragma once

#include "engine/ui/Button.h"

namespace vexmoor
{

/// A button that acts for as long as it is held.
class CustomButton final : public ui::Button
{
public:
    bool IsButtonPressed() const { return IsHeld() && IsInteractable(); }
};

} // namespace vexmoor
