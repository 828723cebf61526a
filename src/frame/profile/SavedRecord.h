#pragma once

#include "engine/core/JsonMapping.h"
#include "frame/profile/IPlayerPrefsSecure.h"

namespace vexmoor
{

// A saved record is one JSON text under one key of the signed store. Include this in .cpp files only.

/// Leaves the record as it is when nothing is stored.
template <class T> void LoadRecord(const IPlayerPrefsSecure& store, std::string_view key, T& record)
{
    if (const std::string text = store.GetString(key); !text.empty())
        record = FromJsonText<T>(text, {.Source = fmt::format("The saved \"{}\"", key)});
}

template <class T> void SaveRecord(IPlayerPrefsSecure& store, std::string_view key, const T& record)
{
    store.SetString(key, ToJson(record).Dump());
}

} // namespace vexmoor
