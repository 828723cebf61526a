#pragma once

#include "engine/core/Resources.h"

#include <cstdint>

namespace vexmoor
{

/// A mono sound. The build synthesises each from a ".sound" recipe (docs/sounds.md).
struct AudioClip
{
    static constexpr std::string_view Extension = ".wav";
    static constexpr int SampleRate = 32000;
    static AudioClip Load(const ResourceFile& file);

    /// The bytes of its file.
    std::string Encode() const;
    float Seconds() const { return static_cast<float>(Samples.size()) / SampleRate; }

    std::string Name;
    std::vector<int16_t> Samples;
};

} // namespace vexmoor
