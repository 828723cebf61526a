/*
 * Decodes pictures into a bitmap that copies share, whose pixels can be dropped while the file's
 * bytes are kept.
 */
#include "engine/render/Texture.h"

#include "engine/core/Json.h"

namespace vexmoor
{

Texture Texture::Load(const ResourceFile& file)
{
    auto bitmap = Bitmap::Decode(file.Bytes);
    if (!bitmap)
        throw DataError(file.FileName + ": the picture is damaged");
    Texture texture(std::move(*bitmap), file.Path);
    // Without these bytes LetGoOfPixels does nothing, since Pixels could not decode again.
    texture._file = file.Bytes;
    return texture;
}

std::optional<Texture> Texture::Decode(std::string_view bytes)
{
    if (auto bitmap = Bitmap::Decode(bytes))
        return Texture(std::move(*bitmap));
    return std::nullopt;
}

Texture::Texture(Bitmap bitmap, std::string path)
    : _bitmap(std::make_shared<Bitmap>(std::move(bitmap))), _path(std::move(path))
{
}

// Refills the shared bitmap, so other copies get the pixels back too.
const Bitmap& Texture::Pixels() const
{
    // The file decoded once already, so it still does.
    if (_bitmap->Pixels.empty() && !_file.empty())
        _bitmap->Pixels = Bitmap::Decode(_file).value().Pixels;
    return *_bitmap;
}

void Texture::LetGoOfPixels() const
{
    // Swapping frees the memory, where clear() would keep the capacity.
    if (!_file.empty())
        std::vector<Pixel>().swap(_bitmap->Pixels);
}

} // namespace vexmoor
