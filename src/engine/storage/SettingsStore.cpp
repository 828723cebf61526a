#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/SettingsDatabase.h"

#include <utility>

namespace vexmoor
{

SettingsStore::SettingsStore(Engine& engine)
{
    engine.On(EFramePhase::Flush) += {this, &SettingsStore::Commit};
}

SettingsStore::SettingsStore(Engine& engine, const std::filesystem::path& file) : SettingsStore(engine)
{
    const auto open = [&] {
        _database = std::make_unique<SettingsDatabase>(file);
        _values = _database->ReadAll();
    };
    try
    {
        open();
    }
    catch (const DamagedSettingsError& damage)
    {
        _database.reset();
        const std::filesystem::path kept = SettingsDatabase::SetAside(file);
        Log::Warning("Warning. {} Starting afresh; the old file is kept as {}.", damage.what(), kept.string());
        open();
    }
}

SettingsStore::~SettingsStore()
{
    Commit();
}

template <class T> const T* SettingsStore::Find(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const
{
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const
{
    const auto* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const
{
    const auto* value = Find<float>(key);
    return value ? *value : defaultValue;
}

void SettingsStore::Set(std::string_view key, SettingValue value)
{
    if (const auto found = _values.find(key); found != _values.end() && found->second == value)
        return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changedKeys.emplace(key);
}

void SettingsStore::DeleteKey(std::string_view key)
{
    if (_values.erase(std::string(key)) > 0)
        _changedKeys.emplace(key);
}

void SettingsStore::DeleteAll()
{
    for (const auto& [key, value] : _values)
        _changedKeys.insert(key);
    _values.clear();
}

void SettingsStore::Commit()
{
    if (_changedKeys.empty())
        return;
    try
    {
        if (_database)
            _database->Write(_changedKeys, _values);
        _changedKeys.clear();
        _failureReported = false;
    }
    catch (const std::runtime_error& failure)
    {
        if (!std::exchange(_failureReported, true))
            Log::Error("Error. The settings were not saved and will be tried again. {}", failure.what());
    }
}

} // namespace vexmoor
