/*
 * Keeps typed settings in memory and carries their changes to a database file. Setters and
 * deletions edit the map at once and note the key; Commit, bound to the engine's flush phase and
 * called again on destruction, passes the noted keys on and keeps them only if the write throws.
 * Trouble with the file is queued and announced, and play goes on from memory.
 */
#include "engine/storage/SettingsStore.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/storage/SettingsDatabase.h"

#include <algorithm>
#include <utility>

namespace vexmoor
{

SettingsStore::SettingsStore(Engine& engine)
{
    engine.On(EFramePhase::Flush) += {this, &SettingsStore::Commit};
}

// The delegated constructor has finished before this body runs, so an exception that leaves the
// body still runs the destructor and its Commit.
SettingsStore::SettingsStore(Engine& engine, const std::filesystem::path& file) : SettingsStore(engine)
{
    try
    {
        _database = std::make_unique<SettingsDatabase>(file);
        _values = _database->ReadAll();
    }
    catch (const DamagedSettingsError& damage)
    {
        // The file has to be closed before OpenDamaged renames it.
        _database.reset();
        OpenDamaged(file, damage.what());
    }
    catch (const SettingsError& failure)
    {
        // A folder that may not be written, or a full disk: what was saved still plays, and nothing is written over
        // it. Only a full disk may make room later.
        _database.reset();
        _values = SettingsDatabase::ReadWithoutWriting(file);
        if (failure.Trouble == ESettingsTrouble::ReadOnly)
            Log::Error("Error. {} The settings are read, but nothing is saved in this run.", failure.what());
        else
        {
            Log::Error("Error. {} The settings are read; saving them will be tried again.", failure.what());
            // Commit opens this path before it writes. For a read-only file it stays empty, so
            // Commit just forgets the changed keys.
            _reopen = file;
            // The failure is logged here already, so a failed first retry in Commit stays silent.
            _failureReported = true;
        }
        Report(failure.Trouble);
    }
}

void SettingsStore::OpenDamaged(const std::filesystem::path& file, const std::string& damage)
{
    // Salvaging comes before the rename, while the file still has its old name; the new database
    // then takes that name.
    SettingsMap salvaged = SettingsDatabase::Salvage(file);
    const std::filesystem::path kept = SettingsDatabase::SetAside(file);
    Log::Warning("Warning. {} Starting afresh with the {} settings that could still be read; the old file is kept as "
                 "{}.",
                 damage, salvaged.size(), kept.string());
    _database = std::make_unique<SettingsDatabase>(file);
    _values = std::move(salvaged);
    // The new file is empty, so every salvaged key counts as changed and the Commit below writes
    // it.
    for (const auto& [key, value] : _values)
        _changedKeys.insert(key);
    Report(ESettingsTrouble::Damaged);
    Commit();
}

std::optional<ESettingsTrouble> SettingsStore::TakeUntoldTrouble()
{
    if (_untold.empty())
        return std::nullopt;
    const ESettingsTrouble oldest = _untold.front();
    _untold.erase(_untold.begin());
    return oldest;
}

void SettingsStore::Report(ESettingsTrouble trouble)
{
    // A trouble still waiting to be told is neither queued twice nor announced again.
    if (std::ranges::find(_untold, trouble) != _untold.end())
        return;
    _untold.push_back(trouble);
    OnTrouble();
}

SettingsStore::~SettingsStore()
{
    Commit();
}

template <class T> const T* SettingsStore::Find(std::string_view key) const
{
    const auto found = _values.find(key);
    // An int stored under a key gives null to Find<float>, so GetFloat returns its default.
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
    // The variant compares type as well as value: int 1 over float 1 is a change, while int 1 over
    // int 1 costs no write.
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
    // The keys are noted before the map is cleared; Write deletes those that have no value.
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
        if (!_database && !_reopen.empty())
        {
            _database = std::make_unique<SettingsDatabase>(_reopen);
            _reopen.clear();
        }
        if (_database)
            _database->Write(_changedKeys, _values);
        _changedKeys.clear();
        _failureReported = false;
    }
    catch (const SettingsError& failure)
    {
        // Only the first failure in a row is logged and reported. The keys stay noted, so the next
        // flush tries them again.
        if (std::exchange(_failureReported, true))
            return;
        Log::Error("Error. The settings were not saved and will be tried again. {}", failure.what());
        Report(failure.Trouble == ESettingsTrouble::ReadOnly ? ESettingsTrouble::ReadOnly
                                                             : ESettingsTrouble::CannotWrite);
    }
}

} // namespace vexmoor
