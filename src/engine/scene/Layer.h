#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace vexmoor
{

class JsonReader;

/// What casts and cameras select objects by. `Showcase` is for what only a second camera draws.
enum class ELayer : uint8_t
{
    Default,
    Player,
    InvisibleObstacle,
    IgnoreRaycast,
    Showcase
};

/// By the name that data uses: "Default", "Player", "Invisible Obstacle", "Ignore Raycast" or "Showcase".
std::optional<ELayer> LayerFromName(std::string_view name);

class LayerMask
{
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<ELayer> layers)
    {
        for (const ELayer layer : layers)
            _bits |= Bit(layer);
    }

    static constexpr LayerMask All() { return ~LayerMask(); }
    /// What a cast strikes unless it says otherwise.
    static constexpr LayerMask DefaultCast() { return ~LayerMask{ELayer::IgnoreRaycast}; }

    constexpr bool Contains(ELayer layer) const { return (_bits & Bit(layer)) != 0; }
    constexpr LayerMask operator~() const { return FromBits(~_bits); }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(_bits | other._bits); }
    constexpr LayerMask operator&(LayerMask other) const { return FromBits(_bits & other._bits); }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr uint32_t Bit(ELayer layer) { return 1u << static_cast<unsigned>(layer); }
    static constexpr LayerMask FromBits(uint32_t bits)
    {
        LayerMask mask;
        mask._bits = bits;
        return mask;
    }

    uint32_t _bits = 0;
};

void ReadJson(const JsonReader& json, ELayer& layer);
/// From a list of layer names.
void ReadJson(const JsonReader& json, LayerMask& mask);

} // namespace vexmoor
