#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Slider;
} // namespace ui

/// The map's zoom: a slider, and a button on either side that moves it a step.
class FullScreenMapZoomView final : public Component
{
public:
    static constexpr float ZoomStep = 0.25f;

    /// While the value moves.
    Event<float> OnZoomChanging;
    /// Once a change is over.
    Event<float> OnZoomChanged;
    /// A press of either button, before the change that it makes.
    Event<> OnButtonPressed;

    void Initialize(float min, float max, float value);

    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    /// A button's press.
    void Step(float step);

    Handle<ui::Button> _zoomIn;
    Handle<ui::Button> _zoomOut;
    Handle<ui::Slider> _slider;
};

} // namespace vexmoor
