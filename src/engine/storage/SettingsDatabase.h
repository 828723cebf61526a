#pragma once

#include "engine/storage/SettingsStore.h"

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace vexmoor
{

/// What a failure of the settings file means for the player's progress.
enum class ESettingsTrouble
{
    /// It no longer reads as a settings file.
    Damaged,
    /// The system does not let the game write it.
    ReadOnly,
    /// A write failed otherwise: the disk is full, say.
    CannotWrite
};

struct SettingsError : std::runtime_error
{
    SettingsError(const std::string& message, ESettingsTrouble trouble) : std::runtime_error(message), Trouble(trouble)
    {
    }

    ESettingsTrouble Trouble;
};

struct DamagedSettingsError : SettingsError
{
    explicit DamagedSettingsError(const std::string& message) : SettingsError(message, ESettingsTrouble::Damaged) {}
};

/// The SQLite file behind a SettingsStore. Every failure throws a SettingsError that names the file.
class SettingsDatabase
{
public:
    explicit SettingsDatabase(std::filesystem::path file);

    /// What a file that cannot be written still holds; throws when it cannot be read either.
    static SettingsMap ReadWithoutWriting(const std::filesystem::path& file);
    /// The settings that a damaged file still gives up, up to the first that it cannot.
    static SettingsMap Salvage(const std::filesystem::path& file);

    SettingsMap ReadAll();
    /// Writes the keys' values, deleting the keys that have none: all of it or nothing.
    void Write(const std::set<std::string>& keys, const SettingsMap& values);

    /// Renames a closed database to a name that is still free, and returns that.
    static std::filesystem::path SetAside(const std::filesystem::path& file);

private:
    struct Closer
    {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    /// Opens without creating or writing anything; `immutable` also reads where no lock can be taken.
    SettingsDatabase(std::filesystem::path file, bool immutable);

    int Check(int result) const;
    /// Every row that reads, until one does not.
    SettingsMap ReadRows(bool stopAtFirstFault);
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void WriteKey(const std::string& key, const SettingValue* value);

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _connection;
};

} // namespace vexmoor
