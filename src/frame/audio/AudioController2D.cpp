/*
 * Plays named clips on a pool that does not grow. Prepare finds the clip and a silent source and
 * sets it up; the source is then either played at once and left in the pool, or handed out until
 * its holder returns it. Initialization has to come first, since it supplies clips, sources and
 * volume callback.
 */
#include "frame/audio/AudioController2D.h"

#include "engine/core/Log.h"

namespace vexmoor
{

void AudioController2D::Initialization(Callback<float()> getVolumeFunc, AudioClips clips, int audioSourceCount)
{
    _getVolumeFunc = std::move(getVolumeFunc);
    _clips = std::move(clips);
    _pool.Create(_engine, "2D Audio sources", audioSourceCount);
}

Handle<AudioSource> AudioController2D::GetAudioSource(std::string_view soundName, float volume)
{
    AudioSource* source = Prepare(soundName, volume, "Warning. Free 2D audio source - not found");
    // Needed at once: a prepared source is still silent and free, so the next Prepare could pick
    // it again.
    if (source)
        _pool.HandOut(*source);
    return source;
}

void AudioController2D::PlayOneSound(std::string_view soundName, float volume)
{
    // The source stays in the free list: FindIdle passes it over while it plays and can pick it
    // again afterwards.
    if (AudioSource* source = Prepare(soundName, volume, "Warning. Free 2D audio source not found"))
        source->Play();
}

void AudioController2D::SetSoundsVolume(float volume)
{
    for (const Handle<AudioSource>& source : _pool.HandedOut())
        source->Settings.Volume = volume;
}

void AudioController2D::Dispose()
{
    _pool.Dispose();
    _isDisposed = true;
}

AudioSource* AudioController2D::Prepare(std::string_view soundName, float volume, std::string_view exhaustedText)
{
    // The press that leaves a scene clicks after the scene's sound has been disposed; that is no error.
    if (_isDisposed)
        return nullptr;
    const auto clip = _clips.find(soundName);
    if (clip == _clips.end())
    {
        Log::Error("Warning. Audio clip {} - not found", soundName);
        return nullptr;
    }
    AudioSource* source = _pool.FindIdle();
    // The setting is asked for at this moment: 0.5 times a sound volume of 0.6 gives 0.3.
    if (source)
        source->Settings = {.Clip = clip->second, .Volume = _getVolumeFunc() * volume};
    else
        Log::Write(ELogLevel::Error, exhaustedText);
    return source;
}

} // namespace vexmoor
