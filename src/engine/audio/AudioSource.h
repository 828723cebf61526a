#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace vexmoor
{

struct AudioClip;

BOOST_DEFINE_ENUM_CLASS(ERolloffMode, Logarithmic, Linear)

/// How a source sounds. The mixer follows changes while it plays.
struct AudioSettings
{
    const AudioClip* Clip = nullptr;
    float Volume = 1;
    bool Loop = false;
    float Pitch = 1;
    /// Whether it is heard from its object's place (3D) or the same everywhere (2D).
    bool Positional = false;
    ERolloffMode Rolloff = ERolloffMode::Logarithmic;
    /// It is at full volume within the first distance and silent beyond the second.
    float MinDistance = 1;
    float MaxDistance = 100;

    /// The share of the volume that is left at that distance.
    float Attenuation(float distance) const;
};

/// Plays clips from its object. It keeps time by the game's clock, so it behaves the same with no sound device.
class AudioSource final : public Component
{
public:
    void ReadFields(FieldReader& fields) override;

    /// Starts its clip from the beginning, in place of whatever it was playing.
    void Play();
    /// Plays a clip once, over whatever it is playing.
    void PlayOneShot(const AudioClip& clip);
    void Stop();
    bool IsPlaying() const;

    AudioSettings Settings;

private:
    void OnDisabled() override { Stop(); }
    void Start(const AudioClip& clip, bool isOneShot);

    double _endTime = 0;
    /// Whether its clip was started to loop.
    bool _isLooping = false;
};

} // namespace vexmoor
