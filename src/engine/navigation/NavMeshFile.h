#pragma once

// Private to this folder: a baked mesh is this header, then for each tile its size (32 bits) and Detour's own data.

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace vexmoor
{

struct NavMeshFileHeader
{
    static constexpr std::array<char, 8> ExpectedMagic{'V', 'X', 'N', 'A', 'V', '0', '0', '1'};

    std::array<char, 8> Magic = ExpectedMagic;
    /// Of the geometry and settings that were baked.
    uint64_t SourceHash = 0;
    /// Of everything after the header. Detour trusts its data, so damage must be found before it reads any.
    uint64_t TilesHash = 0;
    std::array<float, 3> Origin{};
    float TileSize = 0.0f;

    /// None for a file that is damaged, or no baked mesh at all.
    static std::optional<NavMeshFileHeader> Read(std::string_view file)
    {
        NavMeshFileHeader header;
        if (file.size() < sizeof header)
            return std::nullopt;
        std::memcpy(&header, file.data(), sizeof header);
        const bool intact = header.Magic == ExpectedMagic &&
                            header.TilesHash == std::hash<std::string_view>{}(file.substr(sizeof header));
        return intact ? std::optional(header) : std::nullopt;
    }
};

} // namespace vexmoor
