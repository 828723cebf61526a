/*
 * Plays sounds at a place, each from a template of settings found by clip name.
 * GetOrCreateAudioSource copies the template into a silent source and adds a source to the pool
 * when none is silent. PlayOneSound leaves that source in the pool, GetAudioSource moves it out to
 * a holder.
 */
#include "frame/audio/AudioController3D.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace vexmoor
{

void AudioController3D::Initialization(Callback<float()> getVolumeFunc, AudioTemplates audioTemplates,
                                       int startSourceCountForSound)
{
    _getVolumeFunc = std::move(getVolumeFunc);
    _audioTemplates = std::move(audioTemplates);
    _pool.Create(_engine, "3D Audio sources", startSourceCountForSound);
}

Handle<AudioSource> AudioController3D::GetAudioSource(std::string_view soundName)
{
    AudioSource* source = GetOrCreateAudioSource(soundName);
    if (source)
        _pool.HandOut(*source);
    return source;
}

void AudioController3D::PlayOneSound(std::string_view soundName, Vector3 position)
{
    if (AudioSource* source = GetOrCreateAudioSource(soundName))
    {
        source->Object().SetPosition(position);
        // Settings.Clip has to be set here, so a template without a clip must not get into the
        // map.
        source->PlayOneShot(*source->Settings.Clip);
    }
}

void AudioController3D::SetSoundsVolume(float volume)
{
    // Counted from the template's volume and not from the current one, so changes do not pile up:
    // a template of 0.8 gives 0.4 at a setting of 0.5, and 0.8 again at 1. A source without a
    // clip, or with one that has no template, keeps its volume.
    for (const Handle<AudioSource>& source : _pool.HandedOut())
        if (const AudioClip* clip = source->Settings.Clip)
            if (const auto found = _audioTemplates.find(clip->Name); found != _audioTemplates.end())
                source->Settings.Volume = found->second.Volume * volume;
}

void AudioController3D::Dispose()
{
    _pool.Dispose();
    // Without this a late request could still find its sound and make Grow add sources to the
    // pool.
    _audioTemplates.clear();
    _isDisposed = true;
}

AudioSource* AudioController3D::GetOrCreateAudioSource(std::string_view soundName)
{
    const auto found = _audioTemplates.find(soundName);
    if (found == _audioTemplates.end())
    {
        // Bullets still land in the frame in which the battle is left.
        if (!_isDisposed)
            Log::Error("Warning. Audio 3D source for {} - not found", soundName);
        return nullptr;
    }
    AudioSource* source = _pool.FindIdle();
    if (!source)
        source = _pool.Grow();
    // Still null when the pool's parent object is gone.
    if (source)
    {
        source->Settings = found->second;
        source->Settings.Volume *= _getVolumeFunc();
    }
    return source;
}

} // namespace vexmoor
