#pragma once

// What every provider of a table in Jsons/ does. Include this in .cpp files only.

#include "engine/core/JsonMapping.h"
#include "frame/access/IEngineResourceProvider.h"

namespace vexmoor
{

/// Throws a DataError when the file is missing or empty.
const TextAsset& RequireTableText(const IEngineResourceProvider& resources, std::string_view path);

/// Reads a table as a record, a list or a map. Throws a DataError when it is missing, empty or damaged.
template <class T> T LoadTable(const IEngineResourceProvider& resources, std::string_view path)
{
    const TextAsset& asset = RequireTableText(resources, path);
    return FromJsonText<T>(asset.Text, {.Source = asset.FileName, .Library = &resources.Library()});
}

/// Reads a table that is an object of records, each of which repeats its own key, keeping the file's order.
template <class T> std::vector<T> LoadRecordsInOrder(const IEngineResourceProvider& resources, std::string_view path)
{
    const Json table = LoadTable<Json>(resources, path);
    const JsonContext context{.Source = RequireTableText(resources, path).FileName, .Library = &resources.Library()};
    const JsonReader file(table, context);
    std::vector<T> records;
    for (const auto& [key, record] : file.Members())
        ReadJson(JsonReader(record, file, std::string_view(key)), records.emplace_back());
    return records;
}

/// The table of a provider, or an error when its LoadData has not run yet.
template <class T> const T& Loaded(const std::optional<T>& table)
{
    if (!table)
        throw std::logic_error("Error. Data not loaded.");
    return *table;
}

} // namespace vexmoor
