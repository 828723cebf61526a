#pragma once

// A scene's sounds. A source that is handed out belongs to its holder until it is returned, once; it may be destroyed
// meanwhile with an object it was attached to, which is why it comes as a Handle.

#include "engine/audio/AudioSource.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "frame/common/IDisposable.h"

namespace vexmoor
{

using AudioClips = StringMap<const AudioClip*>;
/// By the name of their clip.
using AudioTemplates = StringMap<AudioSettings>;

/// A fixed pool of sources that sound the same everywhere.
class IAudioController2D : public virtual IDisposable
{
public:
    virtual void Initialization(Callback<float()> getVolumeFunc, AudioClips clips, int audioSourceCount) = 0;
    /// A source with that clip, not yet playing; empty, with an error in the log, when there is none.
    virtual Handle<AudioSource> GetAudioSource(std::string_view soundName, float volume) = 0;
    /// An empty handle is ignored.
    virtual void ReturnAudioSource(const Handle<AudioSource>& audioSource) = 0;
    virtual void SetSoundsVolume(float volume) = 0;
    virtual void PlayOneSound(std::string_view soundName, float volume) = 0;
    /// Sources that are handed out are their holders' to stop.
    virtual void StopAllSounds() = 0;
};

/// A growing pool of sources that sound from a place.
class IAudioController3D : public virtual IDisposable
{
public:
    virtual void Initialization(Callback<float()> getVolumeFunc, AudioTemplates audioTemplates,
                                int startSourceCountForSound) = 0;
    /// A source set up for that sound, not yet playing; empty, with an error in the log, when there is no such sound.
    virtual Handle<AudioSource> GetAudioSource(std::string_view soundName) = 0;
    /// An empty handle is ignored.
    virtual void ReturnAudioSource(const Handle<AudioSource>& audioSource) = 0;
    virtual void SetSoundsVolume(float volume) = 0;
    virtual void PlayOneSound(std::string_view soundName, Vector3 position) = 0;
    virtual void StopAllSounds() = 0;
};

class IAudioController : public virtual IDisposable
{
public:
    virtual float MusicVolume() const = 0;
    virtual float SoundsVolume() const = 0;
    /// The setting times the track's own volume.
    virtual float CurrentMusicVolume() const = 0;
    virtual IAudioController2D& AudioController2D() const = 0;
    virtual IAudioController3D& AudioController3D() const = 0;

    /// Loads the clips of both folders; of two with one name, the common one is kept.
    virtual void Initialize2DAudio(std::string_view soundsPath, int audioSourcesCount,
                                   std::string_view commonSoundsPath) = 0;
    virtual void Initialize3DAudio(std::string_view soundsPath, int startSourcesCount,
                                   std::string_view commonSoundsPath) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void SetSoundsVolume(float volume) = 0;
    /// An unknown name changes nothing.
    virtual void PlayMusic(std::string_view musicName, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void StopAllSounds() = 0;

    /// What every press in a menu or a window sounds like.
    void PlayClick() const { AudioController2D().PlayOneSound("click", 1); }
};

} // namespace vexmoor
