#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace vexmoor
{

/// The fields that the bot records are made of. Bit 0 is a word's least significant.
struct RealtimeUtilsSerialize
{
    static constexpr float MinPoint = -600;
    static constexpr float MaxPoint = 600;
    static constexpr float FloatRange = MaxPoint - MinPoint;
    static constexpr float IntRange = 65536;
    static constexpr float MeasurementError = FloatRange / IntRange;
    static constexpr int Mask14 = 16383;
    static constexpr int PlayerIdMaxValue = Mask14 - 1;

    /// A field of some bits, in which all ones stand for any negative value.
    static uint32_t Serialize(int value, int bits, int shift)
    {
        const uint32_t mask = (1u << bits) - 1;
        return (value < 0 ? mask : static_cast<uint32_t>(value) & mask) << shift;
    }

    static int Deserialize(uint32_t word, int bits, int shift)
    {
        const uint32_t mask = (1u << bits) - 1;
        const uint32_t field = word >> shift & mask;
        return field == mask ? -1 : static_cast<int>(field);
    }

    static uint32_t SerializeID(int value, int shift) { return Serialize(value, 14, shift); }
    static int DeserializeID(uint32_t word, int shift) { return Deserialize(word, 14, shift); }

    /// A coordinate in 16 bits; one outside the range goes to the nearer end.
    static uint32_t ToInt16(float value)
    {
        const float steps = (value - MinPoint) * IntRange / FloatRange;
        return steps > 0 ? static_cast<uint32_t>(std::min(steps, IntRange - 1)) : 0;
    }

    static uint32_t ToInt32(float high, float low) { return ToInt16(high) << 16 | ToInt16(low); }
    static float ToFloat(uint32_t half)
    {
        return static_cast<float>(half & 0xFFFF) * FloatRange * (1 / IntRange) + MinPoint;
    }
};

} // namespace vexmoor
