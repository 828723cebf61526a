#pragma once

// Particles are never simulated. Each one's place, size and colour is a formula of its number and its age, worked out
// only when it is drawn, so an effect that nobody sees costs nothing and one seen late looks right at once.

#include "engine/core/Enum.h"
#include "engine/render/Billboards.h"

#include <optional>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EParticleShape, Puff, Glow, Chip, Star)

/// One kind of particle in an effect; docs/drawing.md explains the fields. Ranges are (least, most).
struct ParticleEmitter
{
    int Count = 8;
    float Delay = 0;
    Vector2 Life{0.5f};
    Vector2 Speed{1};
    Vector3 Direction = Axis::Forward;
    float Spread = 180;
    float Radius = 0;
    float Gravity = 0;
    float Drag = 0;
    float Stretch = 0;
    std::vector<float> Sizes{0.2f};
    std::vector<Color> Colors{Color::White()};
    EParticleShape Shape = EParticleShape::Puff;
    bool Additive = false;
    /// Nearer to the camera than this a particle fades, and within a third of it it is gone: one that drifts into the
    /// eye would fill the view with a flat flash.
    float NearFade = 1.2f;
};

/// A burst of particles around its object, or an endless stream of them. Disabling it stops it.
class ParticleEffect final : public Billboards
{
public:
    /// Starts it from the beginning.
    void Play();
    /// Its particles vanish at once.
    void Stop() { _startTime.reset(); }
    /// Whether it loops or a particle may still be alive.
    bool IsPlaying() const;
    /// From the start until the last particle of a burst is gone, in seconds.
    float Duration() const;

    void AppendQuads(const ViewPoint& view, std::vector<Quad>& quads) const override;
    void ReadFields(FieldReader& fields) override;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    float Age() const;

    std::vector<ParticleEmitter> _emitters;
    bool _loops = false;
    bool _playsWhenEnabled = true;
    std::optional<double> _startTime;
    uint32_t _seed = 0;
};

} // namespace vexmoor
