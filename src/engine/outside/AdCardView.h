#pragma once

#include "engine/core/Event.h"
#include "engine/outside/IAdsSdk.h"
#include "engine/scene/Component.h"

namespace vexmoor
{

namespace ui
{
class Button;
class Image;
class Text;
} // namespace ui

/// The full-screen card that stands in for an ad. A rewarded one can be closed early, at the price of its reward; an
/// interstitial shows its close button when its countdown ends.
class AdCardView final : public Component
{
public:
    static constexpr float RewardedSeconds = 5;
    static constexpr float InterstitialSeconds = 3;

    /// Carries whether it was watched to its end. The card destroys itself.
    Event<bool> OnClosed;

    void Begin(EAdFormat format);

    void ReadFields(FieldReader& fields) override;

private:
    void OnUpdate(float deltaTime) override;
    void Redraw();
    void Close();

    Handle<ui::Button> _close;
    Handle<ui::Image> _progress;
    Handle<ui::Text> _status;
    bool _isRewarded = false;
    float _duration = InterstitialSeconds;
    float _secondsLeft = InterstitialSeconds;
};

} // namespace vexmoor
