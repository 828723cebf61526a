/*
 * Declares the pooled player for sounds with a position. Templates hold the settings each sound
 * starts from, and the callback supplies the factor for their volume.
 */
#pragma once

#include "frame/audio/AudioSourcePool.h"
#include "frame/audio/IAudioController.h"

namespace vexmoor
{

class AudioController3D final : public IAudioController3D, public Tracked
{
public:
    explicit AudioController3D(Engine& engine) : _engine(engine) {}

    void Initialization(Callback<float()> getVolumeFunc, AudioTemplates audioTemplates,
                        int startSourceCountForSound) override;
    Handle<AudioSource> GetAudioSource(std::string_view soundName) override;
    void ReturnAudioSource(const Handle<AudioSource>& audioSource) override { _pool.TakeBack(audioSource); }
    void SetSoundsVolume(float volume) override;
    void PlayOneSound(std::string_view soundName, Vector3 position) override;
    void StopAllSounds() override { _pool.StopFree(); }
    void Dispose() override;

private:
    // The source it returns is still in the free list; the caller has to play it or hand it out
    // before the next request.
    AudioSource* GetOrCreateAudioSource(std::string_view soundName);

    Engine& _engine;
    Callback<float()> _getVolumeFunc;
    AudioTemplates _audioTemplates;
    AudioSourcePool _pool;
    bool _isDisposed = false;
};

} // namespace vexmoor
