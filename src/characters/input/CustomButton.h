#pragma once

#include "engine/ui/Button.h"

namespace vexmoor
{

/// A button that acts for as long as it is held.
class CustomButton final : public ui::Button
{
public:
    /// A hold that the button was taken away from, or greyed out under, is over: the finger must press again.
    bool IsButtonPressed();

    void OnPointerDown(const ui::Pointer& pointer) override;

private:
    bool _isPressed = false;
};

} // namespace vexmoor
