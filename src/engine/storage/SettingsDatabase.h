#pragma once

#include "engine/storage/SettingsStore.h"

#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace vexmoor
{

struct DamagedSettingsError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

/// The SQLite file behind a SettingsStore. Every failure throws a std::runtime_error that names the file.
class SettingsDatabase
{
public:
    explicit SettingsDatabase(std::filesystem::path file);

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

    int Check(int result) const;
    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void WriteKey(const std::string& key, const SettingValue* value);

    std::filesystem::path _file;
    std::unique_ptr<sqlite3, Closer> _connection;
};

} // namespace vexmoor
