/*
 * Fetches the text asset of a data table and throws a DataError if it is absent or empty, so
 * callers need not check for either.
 */
#include "frame/access/DataTable.h"

namespace vexmoor
{

const TextAsset& RequireTableText(const IEngineResourceProvider& resources, std::string_view path)
{
    const auto* asset = resources.LoadAsset<TextAsset>(path);
    if (!asset)
        throw DataError(fmt::format("Error. Json: {} - not found in resources.", path));
    if (asset->Text.empty())
        throw DataError("Error. Json file is empty.");
    return *asset;
}

} // namespace vexmoor
