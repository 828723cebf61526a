#pragma once

// The fields are described in docs/sounds.md. Times are seconds and pitches hertz; a pair sweeps from its first
// value to its second.

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

#include <boost/describe/class.hpp>

#include <vector>

namespace vexmoor
{

BOOST_DEFINE_ENUM_CLASS(EWave, Noise, Sine, Triangle, Square, Saw)

struct SoundLayer
{
    EWave Wave = EWave::Noise;
    Vector2 Pitch{440};
    float Gain = 1;
    std::vector<float> At{0};
    std::string Notes;
    float Length = 0;
    float Attack = 0.001f;
    float Decay = 0;
    float Release = 0.01f;
    float Sweep = 0.1f;
    Vector2 LowPass;
    float HighPass = 0;
    float Resonance = 0.7f;
    float Detune = 0;
    Vector2 Tremolo;
    Vector2 Echo;
};
BOOST_DESCRIBE_STRUCT(SoundLayer, (),
                      (Wave, Pitch, Gain, At, Notes, Length, Attack, Decay, Release, Sweep, LowPass, HighPass,
                       Resonance, Detune, Tremolo, Echo))

struct SoundRecipe
{
    float Seconds = 1;
    bool Loop = false;
    float Step = 0.125f;
    float Drive = 0;
    float Peak = 0.9f;
    std::vector<SoundLayer> Layers;
};
BOOST_DESCRIBE_STRUCT(SoundRecipe, (), (Seconds, Loop, Step, Drive, Peak, Layers))

/// Samples from -1 to 1. The same recipe always gives the same sound.
std::vector<float> Synthesise(const SoundRecipe& recipe);

} // namespace vexmoor
