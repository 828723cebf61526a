/*
 * Turns slider moves and button presses into zoom events. A drag reports OnZoomChanging as the
 * value moves and OnZoomChanged on release; a button goes through Step(), which changes the
 * slider's value and then reports the end itself.
 */
#include "hud/map/FullScreenMapZoomView.h"

#include "engine/scene/ComponentFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace vexmoor
{

VX_COMPONENT(FullScreenMapZoomView);

void FullScreenMapZoomView::ReadFields(FieldReader& fields)
{
    fields.Require("zoomIn", _zoomIn).Require("zoomOut", _zoomOut).Require("slider", _slider);
}

void FullScreenMapZoomView::OnCreated()
{
    _zoomIn->OnClick += {this, [this] { Step(ZoomStep); }};
    _zoomOut->OnClick += {this, [this] { Step(-ZoomStep); }};
    _slider->OnValueChanged += {this, [this](float value) { OnZoomChanging(value); }};
    _slider->OnReleased += {this, [this] { OnZoomChanged(_slider->Value()); }};
}

void FullScreenMapZoomView::OnDestroyed()
{
    // Lets go of the outside listeners together with the component.
    OnZoomChanging.Clear();
    OnZoomChanged.Clear();
    OnButtonPressed.Clear();
}

void FullScreenMapZoomView::Initialize(float min, float max, float value)
{
    _slider->SetRange(min, max);
    _slider->SetValue(value);
}

void FullScreenMapZoomView::Step(float step)
{
    OnButtonPressed();
    _slider->SetValue(_slider->Value() + step);
    // A button press brings no slider release, so the end is announced here, with the value read
    // back from the slider.
    OnZoomChanged(_slider->Value());
}

} // namespace vexmoor
