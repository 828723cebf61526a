#pragma once

#include "engine/ui/Graphic.h"

namespace vexmoor::ui
{

/// Repeats an effect of `seconds`, with a `pause` at rest after each. Stopping puts back what it changed.
class LoopingAnimation : public Component
{
public:
    bool IsPlaying() const { return _isPlaying; }
    /// From its beginning.
    void Play();
    void Stop();

    void ReadFields(FieldReader& fields) override;

protected:
    /// From 0, which is at rest, to 1.
    virtual void Show(float progress) = 0;

private:
    void OnUpdate(float deltaTime) override;

    float _seconds = 1;
    float _pause = 0;
    float _time = 0;
    bool _isPlaying = false;
};

/// Dims its object's graphic, or else its group, and brings it back.
class AlphaAnimation final : public LoopingAnimation
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void Show(float progress) override;

    float _lowest = 0.3f;
};

/// A wobble of the object's scale and rotation that dies down.
class OscillationAnimation final : public LoopingAnimation
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void OnCreated() override;
    void Show(float progress) override;

    float _amplitude = 0.08f;
    float _degrees = 0;
    float _swings = 3;
    Vector3 _restScale{1};
    Quaternion _restRotation;
};

/// Takes a graphic to another colour and back: smoothly, or switching.
class ColorAnimation final : public LoopingAnimation
{
public:
    void ReadFields(FieldReader& fields) override;

private:
    void Show(float progress) override;

    Handle<Graphic> _target;
    Color _color;
    bool _switches = false;
    /// While the graphic is away from it.
    std::optional<Color> _restColor;
};

/// One clockwise turn.
class SpinAnimation final : public LoopingAnimation
{
private:
    void Show(float progress) override;
};

} // namespace vexmoor::ui
