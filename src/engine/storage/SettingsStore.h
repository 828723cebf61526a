#pragma once

#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Strings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vexmoor
{

class Engine;
class SettingsDatabase;
enum class ESettingsTrouble;

using SettingValue = std::variant<std::string, int, float>;
using SettingsMap = StringMap<SettingValue>;

/// Typed key-value settings. Reads and writes touch only memory; the changes of a frame are written at its
/// end as one transaction.
/// A key that is absent, or holds another type, reads as the default.
class SettingsStore final : public Tracked
{
public:
    /// A store that lives only in memory.
    explicit SettingsStore(Engine& engine);
    /// A store kept in a file. A damaged file is set aside, and what can still be read of it is kept. A file that
    /// cannot be written is read, and the changes stay in memory. One that cannot even be read throws.
    SettingsStore(Engine& engine, const std::filesystem::path& file);
    ~SettingsStore() override;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }

    bool HasKey(std::string_view key) const { return _values.contains(key); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// A failed write is logged once, and its changes wait for the next commit.
    void Commit();

    /// Raised when the file gives a trouble that the player has not been told of.
    Event<> OnTrouble;
    /// The oldest trouble of this run that the player has not been told of, which counts as told from now on. A
    /// write that fails again after one that worked is a new trouble.
    std::optional<ESettingsTrouble> TakeUntoldTrouble();

private:
    template <class T> const T* Find(std::string_view key) const;
    void Set(std::string_view key, SettingValue value);
    void OpenDamaged(const std::filesystem::path& file, const std::string& damage);
    void Report(ESettingsTrouble trouble);

    SettingsMap _values;
    std::set<std::string> _changedKeys;
    std::unique_ptr<SettingsDatabase> _database;
    /// The file to open at the next commit, when it could not be opened at the start for want of room.
    std::filesystem::path _reopen;
    bool _failureReported = false;
    std::vector<ESettingsTrouble> _untold;
};

} // namespace vexmoor
