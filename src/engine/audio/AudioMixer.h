#pragma once

#include "engine/core/Handle.h"

#include <map>
#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace vexmoor
{

class AudioSource;
class Engine;
struct AudioClip;

enum class EAudioOutput
{
    Speakers,
    /// Nothing is played; Render hands out the mix.
    Loopback
};

/// Makes the sources audible, as heard from the main camera. Without this system, or without a sound device, the game
/// runs the same in silence.
class AudioMixer final : public Tracked
{
public:
    AudioMixer(Engine& engine, EAudioOutput output);
    ~AudioMixer() override;

    /// The next stretch of the loopback mix, as left and right samples in turn.
    std::vector<float> Render(float seconds);

private:
    friend class AudioSource;

    struct Voice
    {
        unsigned Id = 0;
        Handle<AudioSource> Source;
        bool Loops = false;
        /// Starts wait for the frame's end, when the source has been placed.
        bool IsDue = false;
        float Gain = 0;
    };

    void Start(AudioSource& source, const AudioClip& clip, bool loops);
    void Stop(const AudioSource& source);
    void Update();
    void Follow(Voice& voice) const;
    void Release(Voice& voice);
    void SetPaused(bool paused);
    unsigned BufferOf(const AudioClip& clip);
    bool MakeCurrent() const;

    Engine& _engine;
    EAudioOutput _output;
    ALCdevice_struct* _device = nullptr;
    ALCcontext_struct* _context = nullptr;
    std::vector<Voice> _voices;
    std::map<const AudioClip*, unsigned> _buffers;
};

} // namespace vexmoor
