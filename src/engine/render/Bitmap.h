#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vexmoor
{

struct Pixel
{
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory: rows from the top, alpha not premultiplied.
struct Bitmap
{
    int Width = 0;
    int Height = 0;
    std::vector<Pixel> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    /// None when the bytes are not a PNG or JPEG picture of a sane size.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;
    /// Makes the folders it needs; throws, naming the file, when it cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Pixel& At(int x, int y) { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
    const Pixel& At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }

    /// Averages blocks of factor x factor pixels, weighted by alpha.
    Bitmap Reduced(int factor) const;
};

} // namespace vexmoor
