/*
 * Turns the output of one 64-bit Mersenne Twister into whole numbers, floats and points. Each draw
 * advances that shared generator, so results repeat only when the calls come in the same order
 * too.
 */
#include "engine/core/Random.h"

#include <random>

namespace vexmoor
{

// The standard fixes the generator's output but not the distributions', so those are written out here.
struct Random::Generator
{
    std::mt19937_64 Next;
};

Random::Random(uint64_t seed) : _generator(std::make_unique<Generator>(Generator{std::mt19937_64(seed)})) {}

Random::~Random() = default;

int Random::Range(int min, int max)
{
    // Reversed bounds count down: Range(3, 0) has a span of -3 and offsets 0 to 2, so it gives 3,
    // 2 or 1. In 64 bits the subtraction can't overflow.
    const int64_t span = int64_t{max} - min;
    if (span == 0)
        return min;
    const auto offset = static_cast<int64_t>(_generator->Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float a, float b)
{
    // A float holds whole numbers up to 2^24 exactly, so the quotient covers 0 to 1 with both ends
    // reachable.
    constexpr uint64_t Steps = (1 << 24) - 1;
    const float value = Lerp(a, b, static_cast<float>(_generator->Next() & Steps) / static_cast<float>(Steps));
    return std::clamp(value, std::min(a, b), std::max(a, b));
}

Vector3 Random::InsideUnitSphere()
{
    // Redrawing the cube's corners keeps the points evenly spread; the braces fix the draw order
    // as x, y, z.
    while (true)
        if (const Vector3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)}; SqrLength(point) <= 1)
            return point;
}

Vector3 Random::OnUnitSphere()
{
    // Points within 0.1 of the centre are too short to normalize well.
    while (true)
        if (const Vector3 point = InsideUnitSphere(); SqrLength(point) > 0.01f)
            return Normalized(point);
}

} // namespace vexmoor
