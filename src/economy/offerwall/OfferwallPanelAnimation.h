#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace vexmoor
{

namespace ui
{
class Graphic;
} // namespace ui

/// Draws the eye to an offer's panel: a dying wobble, a pause, a red flash fading to white, a pause, and again.
class OfferwallPanelAnimation final : public Component
{
public:
    static constexpr float E = 2.7182817f;
    static constexpr float Amplitude = 0.15f;
    static constexpr float Attenuation = 5;
    static constexpr float OscillationFrequency = 40;

    void Play();
    void Stop();
    /// How far the wobble has grown the panel t seconds into it.
    static float WobbleScale(float t);

    void ReadFields(FieldReader& fields) override;

private:
    enum class EStep
    {
        Wobble,
        PauseAfterWobble,
        Flash,
        PauseAfterFlash
    };

    void OnUpdate(float deltaTime) override;
    void Enter(EStep step);

    Handle<ui::Graphic> _renderer;
    Handle<GameObject> _scaleTarget;
    Color _flashColor{1, 0, 0, 1};
    Color _defaultColor = Color::White();
    float _pauseTime = 2.5f;
    float _flashingTime = 1;
    float _oscillationTime = 1.5f;
    bool _isPlaying = false;
    EStep _step = EStep::Wobble;
    float _time = 0;
};

} // namespace vexmoor
