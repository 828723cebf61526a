/*
 * Turns a JSON recipe into a 16-bit sound file: the recipe is parsed strictly, synthesised whole
 * in memory, then encoded and written. Wrong usage exits with 2, an exception with 1.
 */
#include "SoundRecipe.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Files.h"
#include "engine/core/JsonMapping.h"

using namespace vexmoor;

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        fmt::print(stderr, "usage: vexmoor-synth RECIPE.sound OUT.wav\n");
        return 2;
    }
    try
    {
        const auto recipe =
            FromJsonText<SoundRecipe>(ReadFile(argv[1]).value_or(""), {.Source = "recipe", .Strict = true});
        AudioClip clip;
        // The clamp keeps the product within int16_t: 1.0 becomes 32767, -1.0 becomes -32767.
        for (const float sample : Synthesise(recipe))
            clip.Samples.push_back(static_cast<int16_t>(RoundToInt(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX)));
        WriteFile(argv[2], clip.Encode());
        return 0;
    }
    catch (const std::exception& error)
    {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
}
