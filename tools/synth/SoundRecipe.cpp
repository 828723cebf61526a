/*
 * Renders a recipe into one buffer of float samples. Each layer is expanded into timed notes, and
 * each note is rendered once on its own, then added to the mix again for its echoes. Drive,
 * levelling and the closing fade work on the finished mix, in that order. One random generator
 * with a fixed seed runs through all the notes, so a recipe gives the same noise each time, but
 * reordering its layers changes it.
 */
#include "SoundRecipe.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"

#include <numbers>

namespace vexmoor
{

namespace
{

constexpr float Rate = AudioClip::SampleRate;
constexpr float Pi = std::numbers::pi_v<float>;
constexpr float EndFadeSeconds = 0.02f;
constexpr float FaintestEcho = 0.01f;

// Times are in seconds; Pitch sweeps from x towards y, in hertz.
struct Note
{
    float Start;
    float Length;
    Vector2 Pitch;
};

/// A two-pole state-variable filter; it stays stable while its cut-off sweeps.
class Filter
{
public:
    float Low(float input, float cutOff, float resonance) { return Run(input, cutOff, resonance).x; }
    float High(float input, float cutOff) { return Run(input, cutOff, 0.7f).y; }

private:
    Vector2 Run(float input, float cutOff, float resonance)
    {
        // The tangent grows without bound at half the sample rate, so the cut-off stops at 0.45 of
        // it.
        const float g = std::tan(Pi * std::min(cutOff / Rate, 0.45f));
        const float high = (input - (1 / resonance + g) * _band - _low) / (1 + g * (g + 1 / resonance));
        const float band = g * high + _band;
        const float low = g * band + _low;
        // These are the integrators' states for the next sample, not the outputs; both need the
        // values computed above.
        _band = g * high + band;
        _low = g * band + low;
        return {low, high};
    }

    float _band = 0;
    float _low = 0;
};

size_t SampleAt(float seconds)
{
    return static_cast<size_t>(RoundToInt(seconds * Rate));
}

float PitchOf(std::string_view name)
{
    // The position in this string is the semitone: C is 0, E 4, F 5, B 11.
    const size_t letter = std::string_view("C D EF G A B").find(name.substr(0, 1));
    const bool isSharp = name.size() > 1 && name[1] == '#';
    const auto octave = name.empty() ? std::nullopt : ParseInt(name.substr(isSharp ? 2 : 1));
    if (letter == std::string_view::npos || !octave)
        throw DataError(fmt::format("\"{}\" is no note", name));
    // A4 gives 9 + 48 - 57 = 0, so 440 Hz; C4 gives -9, about 261.6 Hz.
    return 440 * std::exp2(static_cast<float>(static_cast<int>(letter) + isSharp + *octave * 12 - 57) / 12);
}

std::vector<Note> NotesOf(const SoundLayer& layer, const SoundRecipe& recipe)
{
    std::vector<Note> notes;
    if (layer.Notes.empty())
    {
        for (const float start : layer.At)
            notes.push_back({start, layer.Length > 0 ? layer.Length : recipe.Seconds - start, layer.Pitch});
        return notes;
    }

    auto steps = Split(layer.Notes, ' ');
    std::erase_if(steps, [](std::string_view step) { return step.empty() || step == "|"; });
    // Where the latest step's notes begin, so that "-" lengthens a whole chord. A rest moves it to
    // the end of the list, and a "-" after it lengthens nothing.
    size_t firstHeld = 0;
    for (int i = 0; i < RoundToInt(recipe.Seconds / recipe.Step); ++i)
    {
        // The pattern repeats to fill the sound: with 2 seconds and a step of 0.25, four steps
        // play twice.
        const std::string_view step = steps.at(static_cast<size_t>(i) % steps.size());
        if (step == "-")
        {
            for (Note& held : std::span(notes).subspan(firstHeld))
                held.Length += recipe.Step;
            continue;
        }
        firstHeld = notes.size();
        if (step != ".")
            for (const std::string_view name : Split(step, '+'))
                notes.push_back({static_cast<float>(i) * recipe.Step, layer.Length > 0 ? layer.Length : recipe.Step,
                                 name == "x" ? layer.Pitch : Vector2(PitchOf(name))});
    }
    return notes;
}

/// Rounds off the jump of a saw or square wave, which would otherwise fold back as a shrill noise.
float SmoothedEdge(float phase, float step)
{
    // Just after the wrap this nears -1 and just before it 1, so the saw passes through 0 on both
    // sides of its jump.
    if (phase < step)
        return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step)
        return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Oscillate(EWave wave, float& phase, float pitch, Random& random)
{
    const float step = pitch / Rate;
    // The caller holds the phase, which keeps the wave continuous while its pitch sweeps.
    phase = Repeat(phase + step, 1);
    const auto saw = [step](float at) { return 2 * at - 1 - SmoothedEdge(at, step); };
    switch (wave)
    {
    case EWave::Sine:
        return std::sin(2 * Pi * phase);
    case EWave::Triangle:
        return 1 - 4 * std::abs(Repeat(phase + 0.25f, 1) - 0.5f);
    case EWave::Square:
        // Two saws half a cycle apart: at phase 0.25 this is -0.5 - 0.5 = -1, at 0.75 it is 1.
        return saw(phase) - saw(Repeat(phase + 0.5f, 1));
    case EWave::Saw:
        return saw(phase);
    default:
        return random.Range(-1.0f, 1.0f);
    }
}

std::vector<float> Play(const SoundLayer& layer, const Note& note, Random& random)
{
    std::vector<float> samples(SampleAt(note.Length + layer.Release));
    Vector2 phases(0, 0.3f);
    Filter lowPass;
    Filter highPass;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        const float time = static_cast<float>(i) / Rate;
        // Starts at x and closes in on y: from 400 to 100, about 210 is reached after Sweep
        // seconds.
        const auto swept = [left = std::exp(-time / layer.Sweep)](Vector2 range) {
            return Lerp(range.y, range.x, left);
        };
        float value = Oscillate(layer.Wave, phases.x, swept(note.Pitch), random);
        if (layer.Detune != 0)
            value = (value + Oscillate(layer.Wave, phases.y, swept(note.Pitch) * (1 + layer.Detune), random)) / 2;
        if (layer.LowPass.x > 0)
            value = lowPass.Low(value, swept(layer.LowPass), layer.Resonance);
        if (layer.HighPass > 0)
            value = highPass.High(value, layer.HighPass);

        // The release begins at the note's length and reaches zero where the buffer ends.
        value *= Clamp01(time / layer.Attack) * (1 - Clamp01((time - note.Length) / layer.Release));
        if (layer.Decay > 0)
            value *= std::exp(-time / layer.Decay);
        // Tremolo.x is the rate and y the depth: a depth of 0.4 swings the gain between 0.6 and 1.
        samples[i] =
            value * layer.Gain * (1 - layer.Tremolo.y * (0.5f + 0.5f * std::sin(2 * Pi * layer.Tremolo.x * time)));
    }
    return samples;
}

/// In a loop, what rings past the end sounds at the beginning, so there is no seam.
void MixIn(std::vector<float>& mix, std::span<const float> samples, size_t start, float gain, bool wraps)
{
    for (size_t i = 0; i < samples.size() && (wraps || start + i < mix.size()); ++i)
        mix[(start + i) % mix.size()] += samples[i] * gain;
}

void Normalise(std::vector<float>& mix, float peak)
{
    // Above zero, so that a silent mix isn't divided by zero.
    float loudest = 1e-6f;
    for (const float sample : mix)
        loudest = std::max(loudest, std::abs(sample));
    for (float& sample : mix)
        sample *= peak / loudest;
}

} // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe)
{
    // The closing fade counts back from the last sample and would run past the start of a shorter
    // mix.
    if (recipe.Seconds <= EndFadeSeconds)
        throw DataError("the sound is too short");
    std::vector<float> mix(SampleAt(recipe.Seconds));
    Random random(1);
    for (const SoundLayer& layer : recipe.Layers)
        for (const Note& note : NotesOf(layer, recipe))
        {
            const std::vector<float> samples = Play(layer, note, random);
            float start = note.Start;
            // The cap of 0.9 makes the gain fall until the loop ends. With 0.5 a note sounds seven
            // times, the last at about 0.016.
            for (float gain = 1; gain > FaintestEcho; gain *= std::min(layer.Echo.y, 0.9f), start += layer.Echo.x)
                MixIn(mix, samples, SampleAt(start), gain, recipe.Loop);
        }

    if (recipe.Drive > 0)
    {
        // Levelling first makes the distortion depend on Drive, not on how many layers add up.
        Normalise(mix, recipe.Drive);
        for (float& sample : mix)
            sample = std::tanh(sample);
    }
    Normalise(mix, recipe.Peak);
    // A loop isn't faded, as that would leave a dip at its seam.
    if (!recipe.Loop)
        for (size_t i = 0; i < SampleAt(EndFadeSeconds); ++i)
            mix[mix.size() - 1 - i] *= static_cast<float>(i) / Rate / EndFadeSeconds;
    return mix;
}

} // namespace vexmoor
