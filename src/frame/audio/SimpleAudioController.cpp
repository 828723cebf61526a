/*
 * Loads a scene's sounds, passes them to the 2D and 3D controllers and plays music on a source of
 * its own. The controllers get SoundsVolume as a callback, so new sounds use the setting of the
 * moment. Music volume is a setting times the track's own volume, kept apart so that either can
 * change alone. Initialize2DAudio has to run before music can play, since it creates the music
 * source and fills the clip list.
 */
#include "frame/audio/SimpleAudioController.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Engine.h"
#include "engine/scene/ObjectTemplate.h"
#include "frame/access/IEngineResourceProvider.h"

namespace vexmoor
{

SimpleAudioController::SimpleAudioController(Engine& engine, IEngineResourceProvider& resourceProvider,
                                             IAudioController2D& audio2D, IAudioController3D& audio3D)
    : _engine(engine), _resourceProvider(resourceProvider), _audio2D(audio2D), _audio3D(audio3D)
{
}

float SimpleAudioController::CurrentMusicVolume() const
{
    return _musicAudioSource ? _musicAudioSource->Settings.Volume : 0;
}

void SimpleAudioController::Initialize2DAudio(std::string_view soundsPath, int audioSourcesCount,
                                              std::string_view commonSoundsPath)
{
    // The common folder comes last, so its clip overwrites one of the same name from the other
    // folder.
    for (const std::string_view folder : {soundsPath, commonSoundsPath})
        for (const AudioClip* clip : _resourceProvider.LoadAssets<AudioClip>(folder))
            _audioClips[clip->Name] = clip;
    // The clips are passed as a copy, since PlayMusic still looks names up in this map.
    _audio2D.Initialization({this, &SimpleAudioController::SoundsVolume}, _audioClips, audioSourcesCount);
    _musicAudioSource = _engine.CreateObject("Audio music source").AddComponent<AudioSource>();
}

void SimpleAudioController::Initialize3DAudio(std::string_view soundsPath, int startSourcesCount,
                                              std::string_view commonSoundsPath)
{
    AudioTemplates templates;
    for (const std::string_view folder : {soundsPath, commonSoundsPath})
        for (const ObjectTemplate* sound : _resourceProvider.LoadAssets<ObjectTemplate>(folder))
        {
            GameObject& copy = _engine.Instantiate(*sound);
            // The settings belong to the copy and have to be stored before it is destroyed. A
            // source without a clip has no name to be found by and is left out.
            if (const AudioSettings& settings = copy.RequireComponent<AudioSource>().Settings; settings.Clip)
                templates[settings.Clip->Name] = settings;
            copy.Destroy();
        }
    _audio3D.Initialization({this, &SimpleAudioController::SoundsVolume}, std::move(templates), startSourcesCount);
}

void SimpleAudioController::SetMusicVolume(float volume)
{
    // Stored even without a music source, for the next PlayMusic. A setting of 0.5 and a track
    // volume of 0.8 play at 0.4.
    _musicSetting = volume;
    if (_musicAudioSource)
        _musicAudioSource->Settings.Volume = _musicVolume * volume;
}

void SimpleAudioController::SetSoundsVolume(float volume)
{
    // Stored for sounds still to come; the two calls below reach the sources that are handed out.
    _soundsSetting = volume;
    _audio2D.SetSoundsVolume(volume);
    _audio3D.SetSoundsVolume(volume);
}

void SimpleAudioController::PlayMusic(std::string_view musicName, float volume, bool loop)
{
    const auto clip = _audioClips.find(musicName);
    if (clip == _audioClips.end())
        return;
    _musicVolume = volume;
    _musicAudioSource->Settings = {.Clip = clip->second, .Volume = _musicSetting * volume, .Loop = loop};
    _musicAudioSource->Play();
}

void SimpleAudioController::StopMusic()
{
    if (_musicAudioSource)
        _musicAudioSource->Stop();
}

void SimpleAudioController::StopAllSounds()
{
    _audio2D.StopAllSounds();
    _audio3D.StopAllSounds();
}

void SimpleAudioController::Dispose()
{
    _audio2D.Dispose();
    _audio3D.Dispose();
}

} // namespace vexmoor
