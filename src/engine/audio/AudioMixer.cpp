/*
 * Plays audio sources through a fixed pool of OpenAL voices. Starting a sound only claims a voice
 * and attaches its buffer; the next update places it, sets it playing and, once it has ended,
 * frees the voice. Without a working context the pool stays empty and nothing is hooked to the
 * engine. A loopback mixer is heard only through the samples that are rendered from it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Engine.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace vexmoor
{

namespace
{

constexpr size_t VoiceCount = 96;
/// Leaves room for a fight's many sounds before the limiter has to step in.
constexpr float MasterGain = 0.7f;

} // namespace

AudioMixer::AudioMixer(Engine& engine, EAudioOutput output) : _engine(engine), _output(output)
{
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
    if (output == EAudioOutput::Loopback)
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, AudioClip::SampleRate});
    // OpenAL reads the attributes as pairs up to this zero.
    attributes.push_back(0);
    _device = output == EAudioOutput::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    _context = _device ? alcCreateContext(_device, attributes.data()) : nullptr;
    if (!MakeCurrent())
    {
        Log::Info("There is no sound device; the game is silent.");
        return;
    }

    // The sources bring their own roll-off; OpenAL only places them.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, MasterGain);
    _voices.resize(VoiceCount);
    for (Voice& voice : _voices)
    {
        alGenSources(1, &voice.Id);
        // The listener stays at the origin, so positions are given in the camera's axes, as Follow
        // works them out.
        alSourcei(voice.Id, AL_SOURCE_RELATIVE, AL_TRUE);
    }
    engine.On(EFramePhase::Effects) += {this, &AudioMixer::Update};
    engine.OnPause += {this, &AudioMixer::SetPaused};
}

AudioMixer::~AudioMixer()
{
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still
    // holds; the context goes before its device.
    if (MakeCurrent())
    {
        for (const Voice& voice : _voices)
            alDeleteSources(1, &voice.Id);
        for (const auto& [clip, buffer] : _buffers)
            alDeleteBuffers(1, &buffer);
        alcSetThreadContext(nullptr);
        alcDestroyContext(_context);
    }
    if (_device)
        alcCloseDevice(_device);
}

std::vector<float> AudioMixer::Render(float seconds)
{
    // Each frame is a left and a right float: half a second gives 16000 frames and 32000 floats,
    // which stay zero if nothing renders.
    const int frames = RoundToInt(seconds * AudioClip::SampleRate);
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    if (_output == EAudioOutput::Loopback && MakeCurrent())
        alcRenderSamplesSOFT(_device, samples.data(), frames);
    return samples;
}

bool AudioMixer::MakeCurrent() const
{
    // The context is set for the calling thread alone, so whoever touches OpenAL asks for it
    // first.
    return _context && alcSetThreadContext(_context);
}

void AudioMixer::Start(AudioSource& source, const AudioClip& clip, bool loops)
{
    if (!MakeCurrent())
        return;
    // A free voice, or else the faintest of those that would end anyway.
    Voice& voice = *std::ranges::min_element(_voices, {}, [](const Voice& each) {
        // False sorts before true, so a one-shot at gain 0.6 is taken before a loop at 0.1. A
        // voice still due ranks behind those already playing, as its gain is not yet worked out.
        return std::tuple(static_cast<bool>(each.Source), each.Loops, each.IsDue, each.Gain);
    });
    Release(voice);
    // Playing waits for Update, so that no sound is heard before its place and gain are set.
    voice = {.Id = voice.Id, .Source = source, .Loops = loops, .IsDue = true};
    alSourcei(voice.Id, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
}

void AudioMixer::Stop(const AudioSource& source)
{
    // One source may hold several voices, so the search goes on after a match.
    for (Voice& voice : _voices)
        if (voice.Source == &source && MakeCurrent())
            Release(voice);
}

void AudioMixer::Release(Voice& voice)
{
    alSourceStop(voice.Id);
    voice = {.Id = voice.Id};
}

void AudioMixer::Update()
{
    MakeCurrent();
    for (Voice& voice : _voices)
    {
        if (!voice.Source)
            continue;
        Follow(voice);
        // Playing comes before the state is read, and just once, or a finished sound would start
        // over instead of being released.
        if (std::exchange(voice.IsDue, false))
            alSourcePlay(voice.Id);
        ALint state = AL_STOPPED;
        alGetSourcei(voice.Id, AL_SOURCE_STATE, &state);
        if (state == AL_STOPPED)
            Release(voice);
    }
}

void AudioMixer::Follow(Voice& voice) const
{
    const AudioSettings& settings = voice.Source->Settings;
    Vector3 offset;
    if (const Camera* camera = settings.Positional ? Camera::Main(_engine) : nullptr)
        offset =
            Inverse(camera->Object().Rotation()) * (voice.Source->Object().Position() - camera->Object().Position());
    // Kept in the voice as well, for Start to compare: a volume of 1.5 with an attenuation of 0.25
    // gives 0.25.
    voice.Gain = Clamp01(settings.Volume) * (settings.Positional ? settings.Attenuation(Length(offset)) : 1);

    // OpenAL's z points backwards.
    alSource3f(voice.Id, AL_POSITION, offset.x, offset.y, -offset.z);
    // Close by, a sound surrounds the listener; one's own steps should not jump from ear to ear.
    alSourcef(voice.Id, AL_SOURCE_RADIUS, settings.Positional ? std::min(settings.MinDistance, 2.0f) : 0);
    alSourcef(voice.Id, AL_GAIN, voice.Gain);
    alSourcef(voice.Id, AL_PITCH, settings.Pitch);
    // Clearing the setting during a loop lets the sound run to its end, after which Update frees
    // the voice.
    alSourcei(voice.Id, AL_LOOPING, voice.Loops && settings.Loop);
}

void AudioMixer::SetPaused(bool paused)
{
    if (_output == EAudioOutput::Speakers)
        (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device);
}

unsigned AudioMixer::BufferOf(const AudioClip& clip)
{
    // A new entry starts at 0, which OpenAL never hands out as a buffer name, so each clip is
    // uploaded on first use and then shared between voices.
    unsigned& buffer = _buffers[&clip];
    if (buffer == 0)
    {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, clip.Samples.data(), static_cast<ALsizei>(clip.Samples.size() * 2),
                     AudioClip::SampleRate);
    }
    return buffer;
}

} // namespace vexmoor
