#pragma once

#include "engine/core/Callback.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"

namespace vexmoor
{

/// The move stick. Its object is the zone in which the stick comes to wherever a finger lands; a double tap there
/// starts auto-run, and the next touch ends it.
class StickController final : public Component, public ui::IPressHandler, public ui::IDragHandler
{
public:
    static constexpr std::string_view HorizontalAxis = "Horizontal";
    static constexpr std::string_view VerticalAxis = "Vertical";

    /// Buttons that lie in the zone; taps on them do not count towards auto-run.
    void SetOverlappingButtons(std::vector<Handle<ui::Control>> buttons) { _overlappingButtons = std::move(buttons); }
    /// Gets true when auto-run starts and false when it ends.
    void SetDoubleTapCallback(Action<bool> callback) { _onDoubleTap = std::move(callback); }
    /// While input is locked nobody would hear of a change, so auto-run stays as it is and the keys lean no knob.
    void SetLocked(bool locked) { _isLocked = locked; }

    void ReadFields(FieldReader& fields) override;
    void OnPointerDown(const ui::Pointer& pointer) override;
    void OnDrag(const ui::Pointer& pointer) override;
    void OnPointerUp(const ui::Pointer& pointer) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate(float deltaTime) override;

    void ShowKeys();
    void Release();
    void SetAlpha(float alpha);
    void SetAxes(Vector2 value);
    bool IsOnStick(Vector2 position) const;

    Handle<ui::Rect> _base;
    Handle<ui::Rect> _knob;
    std::vector<Handle<ui::Image>> _images;
    std::vector<Handle<ui::Control>> _overlappingButtons;
    Action<bool> _onDoubleTap;
    Vector2 _baseRestPosition{};
    Vector2 _knobRestPosition{};
    /// Where the finger that holds the stick came down, which also tells it from other fingers.
    std::optional<Vector2> _startPosition;
    bool _isDoubleTapped = false;
    bool _isLocked = false;
};

} // namespace vexmoor
