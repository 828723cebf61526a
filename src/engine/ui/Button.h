#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Control.h"

namespace vexmoor::ui
{

/// `button.OnClick += {this, &View::OnClose}`. It makes no sound of its own.
class Button : public Control
{
public:
    Event<> OnClick;

    void OnPointerClick(const Pointer& pointer) override;
};

} // namespace vexmoor::ui
