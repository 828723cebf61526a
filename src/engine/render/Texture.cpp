#include "engine/render/Texture.h"

#include "engine/core/Json.h"

namespace vexmoor
{

Texture Texture::Load(const ResourceFile& file)
{
    auto bitmap = Bitmap::Decode(file.Bytes);
    if (!bitmap)
        throw DataError(file.FileName + ": the picture is damaged");
    return Texture(std::move(*bitmap), file.Path);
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

} // namespace vexmoor
