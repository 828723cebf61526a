/*
 * Keeps the play state of a source and passes starts and stops on to the mixer. The two run apart:
 * an end time and a loop flag on the game's clock answer IsPlaying, so a missing mixer changes
 * nothing there.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/ComponentFields.h"
#include "engine/scene/Engine.h"

namespace vexmoor
{

VX_COMPONENT(AudioSource);

float AudioSettings::Attenuation(float distance) const
{
    // With the defaults, the logarithmic curve gives 1/2 at distance 2; at 85, halfway through the
    // fade from 70 to 100, it gives 1/85 times 0.5.
    if (Rolloff == ERolloffMode::Linear)
        return 1 - InverseLerp(MinDistance, MaxDistance, distance);
    // Halved at each doubling of the distance, and faded out over the last stretch.
    return MinDistance / std::max(distance, MinDistance) * InverseLerp(MaxDistance, MaxDistance * 0.7f, distance);
}

void AudioSource::ReadFields(FieldReader& fields)
{
    fields.Read("clip", Settings.Clip)
        .Read("volume", Settings.Volume)
        .Read("loop", Settings.Loop)
        .Read("pitch", Settings.Pitch)
        .Read("positional", Settings.Positional)
        .Read("rolloff", Settings.Rolloff)
        .Read("minDistance", Settings.MinDistance)
        .Read("maxDistance", Settings.MaxDistance);
}

void AudioSource::Play()
{
    // Clears the old end time first, as Start only ever moves it later.
    Stop();
    if (Settings.Clip)
        Start(*Settings.Clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& clip)
{
    Start(clip, true);
}

void AudioSource::Start(const AudioClip& clip, bool isOneShot)
{
    if (!IsActiveAndEnabled())
        return;
    const bool loops = !isOneShot && Settings.Loop;
    _isLooping = _isLooping || loops;
    // A 2 s one-shot at pitch 2 adds 1 s from now, and a clip that ends later keeps its end.
    _endTime = std::max(_endTime, GetEngine().PreciseTime() + static_cast<double>(clip.Seconds() / Settings.Pitch));
    if (auto* mixer = GetEngine().Find<AudioMixer>())
        mixer->Start(*this, clip, loops);
}

void AudioSource::Stop()
{
    _endTime = 0;
    _isLooping = false;
    if (auto* mixer = GetEngine().Find<AudioMixer>())
        mixer->Stop(*this);
}

bool AudioSource::IsPlaying() const
{
    // Once Loop is switched off in the settings, the end time alone decides.
    return (_isLooping && Settings.Loop) || GetEngine().PreciseTime() < _endTime;
}

} // namespace vexmoor
