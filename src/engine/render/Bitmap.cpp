/*
 * Converts pictures between encoded bytes and rows of RGBA pixels, and shrinks them. Decoding goes
 * through stb_image and encoding through stb_image_write, and both rely on Pixel being four bytes
 * in the order red, green, blue, alpha.
 */
#include "engine/render/Bitmap.h"

#include "engine/core/Files.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace vexmoor
{
namespace
{

constexpr int Channels = 4;
constexpr int MaxSide = 8192;

// Downloaded pictures pass through here, so the decoder's other formats stay out of reach.
bool IsPngOrJpeg(std::string_view bytes)
{
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : Width(width), Height(height), Pixels(static_cast<std::size_t>(width * height), fill)
{
}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes)
{
    // The decoder takes the length as an int, so longer input is refused before the cast.
    if (!IsPngOrJpeg(bytes) || !std::in_range<int>(bytes.size()))
        return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    int width = 0;
    int height = 0;
    // Reads only the header, so an oversized picture is turned away before memory is spent on its
    // pixels. A side of exactly 8192 passes.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || std::max(width, height) > MaxSide)
        return std::nullopt;
    // Asking for four channels gives every picture an alpha, whatever the file holds, which the
    // copy below depends on. The pointer frees the decoder's memory on each way out.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, Channels), stbi_image_free);
    if (!decoded)
        return std::nullopt;
    Bitmap bitmap(width, height);
    std::memcpy(static_cast<void*>(bitmap.Pixels.data()), decoded.get(), bitmap.Pixels.size() * sizeof(Pixel));
    return bitmap;
}

std::string Bitmap::EncodePng() const
{
    std::string bytes;
    // The writer may deliver its output in several pieces, so each is appended.
    const auto append = [](void* out, void* data, int size) {
        static_cast<std::string*>(out)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    stbi_write_png_to_func(append, &bytes, Width, Height, Channels, Pixels.data(), Width * Channels);
    return bytes;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    WriteFile(std::filesystem::absolute(file), EncodePng());
}

// The factor must be at least 1. Rows and columns that fill no whole block are dropped: a width of
// 10 at factor 4 becomes 2. Each sum grows by up to 65025 a pixel, so an int suffices up to factor
// 181.
Bitmap Bitmap::Reduced(int factor) const
{
    const auto average = [&](int left, int top) {
        int red = 0;
        int green = 0;
        int blue = 0;
        int alpha = 0;
        for (int i = 0; i < factor * factor; ++i)
        {
            const Pixel& pixel = At(left + i % factor, top + i / factor);
            // Weighting keeps clear pixels from darkening edges: one opaque red pixel among three
            // clear ones gives red 255 with alpha 63, where a plain average would give red 63.
            red += pixel.R * pixel.A;
            green += pixel.G * pixel.A;
            blue += pixel.B * pixel.A;
            alpha += pixel.A;
        }
        // A fully clear block has an alpha sum of 0; dividing by 1 instead makes it clear black.
        const auto share = [](int sum, int count) { return static_cast<std::uint8_t>(sum / std::max(count, 1)); };
        return Pixel{share(red, alpha), share(green, alpha), share(blue, alpha), share(alpha, factor * factor)};
    };

    Bitmap reduced(Width / factor, Height / factor);
    for (int y = 0; y < reduced.Height; ++y)
        for (int x = 0; x < reduced.Width; ++x)
            reduced.At(x, y) = average(x * factor, y * factor);
    return reduced;
}

} // namespace vexmoor
