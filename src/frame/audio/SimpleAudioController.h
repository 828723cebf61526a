/*
 * Declares the audio entry point of a scene, which refers to the two sound controllers without
 * owning them. The volume settings live here: the controllers read SoundsVolume for new sounds and
 * are told of changes for those already handed out.
 */
#pragma once

#include "frame/audio/IAudioController.h"

namespace vexmoor
{

class IEngineResourceProvider;

class SimpleAudioController final : public IAudioController, public Tracked
{
public:
    SimpleAudioController(Engine& engine, IEngineResourceProvider& resourceProvider, IAudioController2D& audio2D,
                          IAudioController3D& audio3D);

    float MusicVolume() const override { return _musicSetting; }
    float SoundsVolume() const override { return _soundsSetting; }
    float CurrentMusicVolume() const override;
    IAudioController2D& AudioController2D() const override { return _audio2D; }
    IAudioController3D& AudioController3D() const override { return _audio3D; }

    void Initialize2DAudio(std::string_view soundsPath, int audioSourcesCount,
                           std::string_view commonSoundsPath) override;
    void Initialize3DAudio(std::string_view soundsPath, int startSourcesCount,
                           std::string_view commonSoundsPath) override;
    void SetMusicVolume(float volume) override;
    void SetSoundsVolume(float volume) override;
    void PlayMusic(std::string_view musicName, float volume, bool loop) override;
    void StopMusic() override;
    void StopAllSounds() override;
    void Dispose() override;

private:
    Engine& _engine;
    IEngineResourceProvider& _resourceProvider;
    IAudioController2D& _audio2D;
    IAudioController3D& _audio3D;
    // Clips of both folders by name, for music as well as for the 2D sounds.
    AudioClips _audioClips;
    // Empty until Initialize2DAudio creates it, and again once its object is destroyed.
    Handle<AudioSource> _musicAudioSource;
    // Both settings start at 0, so music and sounds are silent until they are set.
    float _musicSetting = 0;
    float _soundsSetting = 0;
    /// The current track's own volume.
    float _musicVolume = 0;
};

} // namespace vexmoor
