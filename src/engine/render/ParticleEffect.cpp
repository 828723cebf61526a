/*
 * Turns an effect's start time and seed into quads that face the camera, afresh on each call and
 * with no state kept per particle. Play stores the time and the seed; AppendQuads walks the
 * emitters, gives each particle its own seed and age, and has Particle work out a quad or nothing.
 * As the dice are seeded alike on each call, a particle keeps its life, direction and size from
 * frame to frame. Stop clears the start time, which ends the drawing.
 */
#include "engine/render/ParticleEffect.h"

#include "engine/render/ViewPoint.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

#include <bit>

namespace vexmoor
{

VX_COMPONENT(ParticleEffect);

// NOLINTNEXTLINE(misc-use-anonymous-namespace): it must be found beside its type.
static void ReadJson(const JsonReader& json, ParticleEmitter& emitter)
{
    FieldReader fields(json);
    fields.Read("count", emitter.Count).Read("delay", emitter.Delay).Read("life", emitter.Life);
    fields.Read("speed", emitter.Speed).Read("direction", emitter.Direction).Read("spread", emitter.Spread);
    fields.Read("radius", emitter.Radius).Read("gravity", emitter.Gravity).Read("drag", emitter.Drag);
    fields.Read("stretch", emitter.Stretch).Read("sizes", emitter.Sizes).Read("colors", emitter.Colors);
    fields.Read("shape", emitter.Shape).Read("additive", emitter.Additive).Read("nearFade", emitter.NearFade).Finish();
    if (emitter.Sizes.empty() || emitter.Colors.empty() || emitter.Life.x <= 0 || emitter.Life.y < emitter.Life.x)
        json.Fail("particles need a size, a colour and a life above 0");
    if (emitter.NearFade <= 0)
        json.Fail("particles need a near fade above 0");
}

namespace
{

constexpr float FullTurn = 6.2831853f;
constexpr Vector2 SizeVariety{0.7f, 1.3f};

/// The same few numbers every time for the same particle; far cheaper to seed than a Random.
class Dice
{
public:
    explicit Dice(uint32_t seed) : _state(seed) {}

    // The top 24 bits fit a float exactly, so the share of the range runs from 0 to just under 1.
    // Each call moves the state on.
    float Between(Vector2 range)
    {
        uint32_t bits = _state += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x7FEB352Du;
        bits = (bits ^ bits >> 15) * 0x846CA68Bu;
        return Lerp(range.x, range.y, static_cast<float>(bits >> 8) / 0x1p24f);
    }

    /// A direction at most that far from +z.
    Vector3 InCone(float degrees)
    {
        // Equal steps of z cut equal areas from a sphere, so directions spread evenly: 180 degrees
        // gives z from -1 to 1, the full sphere, and 0 gives +z alone.
        const float z = Between({std::cos(glm::radians(degrees)), 1});
        const float around = Between({0, FullTurn});
        return {Vector2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - z * z, 0.0f)), z};
    }

private:
    uint32_t _state;
};

/// Evenly spaced keys, read at a share of the whole.
template <class T> T Sample(const std::vector<T>& keys, float share)
{
    // Needs at least one key and a share from 0 to below 1. With three keys, 0.75 gives place 1.5,
    // halfway between the second and the third.
    const float place = share * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], glm::fract(place));
}

/// None before its birth and after its death.
std::optional<Quad> Particle(const ParticleEmitter& emitter, const GameObject& source, const ViewPoint& view, Dice dice,
                             float age)
{
    // The order of the draws decides which value gets which number, so a new draw in between
    // changes the later ones.
    const float share = age / dice.Between(emitter.Life);
    if (share < 0 || share >= 1)
        return std::nullopt;

    const float scale = source.WorldScale().x;
    const Vector3 direction = source.Rotation() * LookRotation(emitter.Direction) * dice.InCone(emitter.Spread);
    const Vector3 launch = direction * dice.Between(emitter.Speed);
    const Vector3 start = dice.InCone(180) * emitter.Radius;
    const float slowing = std::exp(-emitter.Drag * age);
    // Glide is the decaying launch speed summed over the age: with a drag of 2, 0.5 s carries a
    // particle as far as 0.32 s without drag. Zero drag would divide by zero, hence its own case.
    const float glide = emitter.Drag > 0 ? (1 - slowing) / emitter.Drag : age;
    const Vector3 fall = -Axis::Up * emitter.Gravity * age;
    const float halfSize = Sample(emitter.Sizes, share) * dice.Between(SizeVariety) * scale / 2;

    Quad quad;
    quad.Center = source.Position() + (start + launch * glide + fall * age / 2.0f) * scale;
    quad.Tint = Sample(emitter.Colors, share);
    // With a near fade of 1.2 the alpha is 0 up to 0.4 from the eye, halved at 0.8 and untouched
    // from 1.2.
    const float gone = emitter.NearFade / 3;
    quad.Tint.A *= Clamp01((Distance(quad.Center, view.Position) - gone) / (emitter.NearFade - gone));
    quad.Additive = emitter.Additive;
    quad.Shape = static_cast<int>(emitter.Shape);

    const Vector3 velocity = launch * slowing + fall;
    const Vector2 streak = Vector2(Dot(velocity, view.Right), Dot(velocity, view.Up)) * emitter.Stretch * scale;
    const float roll = emitter.Stretch > 0 ? std::atan2(streak.y, streak.x)
                                           : dice.Between({0, FullTurn}) + age * glm::sign(direction.x);
    quad.Right = (view.Right * std::cos(roll) + view.Up * std::sin(roll)) * (halfSize + Length(streak) / 2);
    quad.Up = (view.Up * std::cos(roll) - view.Right * std::sin(roll)) * halfSize;
    return quad;
}

} // namespace

void ParticleEffect::Play()
{
    _startTime = GetEngine().PreciseTime();
    const Vector3 place = Object().Position();
    _seed = static_cast<uint32_t>(GetEngine().FrameCount()) * 0x2545F491u + std::bit_cast<uint32_t>(place.x + place.z);
}

bool ParticleEffect::IsPlaying() const
{
    return _startTime && (_loops || Age() < Duration());
}

float ParticleEffect::Duration() const
{
    float duration = 0;
    for (const ParticleEmitter& emitter : _emitters)
        duration = std::max(duration, emitter.Delay + emitter.Life.y);
    return duration;
}

void ParticleEffect::AppendQuads(const ViewPoint& view, std::vector<Quad>& quads) const
{
    if (!IsPlaying())
        return;
    uint32_t seed = _seed;
    for (const ParticleEmitter& emitter : _emitters)
        for (int i = 0; i < emitter.Count; ++i)
        {
            float age = Age() - emitter.Delay;
            uint32_t rebirths = 0;
            if (_loops)
            {
                // A stream is the burst spread over one life, in full flow from the start.
                const float lives = Age() / emitter.Life.y + static_cast<float>(i) / static_cast<float>(emitter.Count);
                // With 8 particles, a longest life of 0.5 s and 0.3 s gone, number 4 is at 0.6 +
                // 0.5 = 1.1 lives: one rebirth, aged 0.05 s. The rebirths enter its seed, so its
                // lives differ.
                rebirths = static_cast<uint32_t>(lives);
                age = glm::fract(lives) * emitter.Life.y;
            }
            // Stepped even for a particle that yields no quad, so that the others keep their
            // seeds.
            seed += 0x632BE5ABu;
            if (const auto quad = Particle(emitter, Object(), view, Dice(seed + rebirths * 0x85EBCA6Bu), age))
                quads.push_back(*quad);
        }
}

void ParticleEffect::ReadFields(FieldReader& fields)
{
    fields.Require("emitters", _emitters).Read("loop", _loops).Read("playWhenEnabled", _playsWhenEnabled);
}

void ParticleEffect::OnEnabled()
{
    Billboards::OnEnabled();
    if (_playsWhenEnabled)
        Play();
}

void ParticleEffect::OnDisabled()
{
    Billboards::OnDisabled();
    // Otherwise an effect that does not play when enabled would resume from its old start time
    // once enabled again.
    Stop();
}

float ParticleEffect::Age() const
{
    return static_cast<float>(GetEngine().PreciseTime() - _startTime.value_or(0));
}

} // namespace vexmoor
