/*
 * Declares the pooled player for sounds without a position. Its callback supplies the volume
 * setting for new sounds, while SetSoundsVolume reaches the sources that are already out.
 */
#pragma once

#include "frame/audio/AudioSourcePool.h"
#include "frame/audio/IAudioController.h"

namespace vexmoor
{

class AudioController2D final : public IAudioController2D, public Tracked
{
public:
    explicit AudioController2D(Engine& engine) : _engine(engine) {}

    void Initialization(Callback<float()> getVolumeFunc, AudioClips clips, int audioSourceCount) override;
    Handle<AudioSource> GetAudioSource(std::string_view soundName, float volume) override;
    void ReturnAudioSource(const Handle<AudioSource>& audioSource) override { _pool.TakeBack(audioSource); }
    void SetSoundsVolume(float volume) override;
    void PlayOneSound(std::string_view soundName, float volume) override;
    // Stops the free sources, among them those started by PlayOneSound.
    void StopAllSounds() override { _pool.StopFree(); }
    void Dispose() override;

private:
    /// An idle source set up for the sound; null after logging why there is none.
    AudioSource* Prepare(std::string_view soundName, float volume, std::string_view exhaustedText);

    Engine& _engine;
    Callback<float()> _getVolumeFunc;
    AudioClips _clips;
    AudioSourcePool _pool;
    // Once set, a request for a sound returns nothing and logs nothing.
    bool _isDisposed = false;
};

} // namespace vexmoor
