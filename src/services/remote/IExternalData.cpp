/*
 * Checks file ids and turns downloaded bytes into shared pictures.
 */
#include "services/remote/IExternalData.h"

#include "engine/render/Texture.h"

#include <algorithm>

namespace vexmoor
{

bool IsValidFileId(std::string_view id)
{
    // all_of is true for an empty range, hence the separate test. "a_B-9" passes, while "a.png"
    // fails on the dot.
    return !id.empty() && std::ranges::all_of(id, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

std::shared_ptr<const Texture> DecodePicture(std::string_view bytes)
{
    auto picture = Texture::Decode(bytes);
    return picture ? std::make_shared<const Texture>(std::move(*picture)) : nullptr;
}

} // namespace vexmoor
