#pragma once

#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "engine/render/Bitmap.h"

namespace vexmoor
{

/// A picture to draw with; the game's sprites are textures. The build makes the PNG files of SVG files and recipes.
class Texture
{
public:
    static constexpr std::string_view Extension = ".png";
    static Texture Load(const ResourceFile& file);
    /// None when the bytes are not a PNG or JPEG picture.
    static std::optional<Texture> Decode(std::string_view bytes);

    explicit Texture(Bitmap bitmap, std::string path = {});

    /// Its resource path; empty for one made in memory.
    const std::string& Path() const { return _path; }
    /// In pixels.
    Vector2 Size() const { return Vector2(_bitmap->Width, _bitmap->Height); }
    std::string EncodePng() const { return Pixels().EncodePng(); }
    /// Shared between copies, and what the graphics device's copy lives as long as.
    std::shared_ptr<const Bitmap> Identity() const { return _bitmap; }
    /// The pixels, decoded again from the file if they were let go of.
    const Bitmap& Pixels() const;
    /// Once the device has its copy, a picture from a file keeps only the file: the pixels would be held twice.
    void LetGoOfPixels() const;

private:
    std::shared_ptr<Bitmap> _bitmap;
    std::string _path;
    /// The encoded file that a texture was loaded from; empty for one made in memory.
    std::string _file;
};

} // namespace vexmoor
