// The game saves something in most frames of a menu, and may be killed at any moment. A write-ahead log without a
// flush to the disk suits both: a commit is one append, the system keeps it when the process dies, and a power cut
// can cost the last commits but never the file.
#include "engine/storage/SettingsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace vexmoor
{
namespace
{

// Another copy of the game may be writing. Start-up waits for it; a frame does not, and tries again later.
constexpr int OpenWaitMilliseconds = 3000;
constexpr int WriteWaitMilliseconds = 5;

std::string ColumnText(sqlite3_stmt* row, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))) : std::string();
}

std::string EscapedForUri(std::string_view path)
{
    std::string escaped;
    for (const char character : path)
        if (std::isalnum(static_cast<unsigned char>(character)) ||
            std::string_view("/-._~").find(character) != std::string_view::npos)
            escaped += character;
        else
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(character));
    return escaped;
}

int Bind(sqlite3_stmt* statement, int index, const std::string& text)
{
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Bind(sqlite3_stmt* statement, int index, int value)
{
    return sqlite3_bind_int(statement, index, value);
}

int Bind(sqlite3_stmt* statement, int index, float value)
{
    return sqlite3_bind_double(statement, index, static_cast<double>(value));
}

} // namespace

void SettingsDatabase::Closer::operator()(sqlite3* connection) const
{
    sqlite3_close(connection);
}

void SettingsDatabase::Closer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

SettingsDatabase::SettingsDatabase(std::filesystem::path file) : _file(std::move(file))
{
    sqlite3* connection = nullptr;
    const int opened = sqlite3_open(_file.c_str(), &connection);
    _connection.reset(connection);
    Check(opened);
    sqlite3_busy_timeout(connection, OpenWaitMilliseconds);
    // The value column has no declared type, so each row keeps the type it was given.
    Execute("PRAGMA journal_mode = WAL;"
            "PRAGMA synchronous = NORMAL;"
            "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;");
}

SettingsDatabase::SettingsDatabase(std::filesystem::path file, bool immutable) : _file(std::move(file))
{
    sqlite3* connection = nullptr;
    const std::string name = immutable ? "file:" + EscapedForUri(_file.string()) + "?immutable=1" : _file.string();
    const int opened = sqlite3_open_v2(name.c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    _connection.reset(connection);
    Check(opened);
    sqlite3_busy_timeout(connection, OpenWaitMilliseconds);
}

SettingsMap SettingsDatabase::ReadWithoutWriting(const std::filesystem::path& file)
{
    // A file that a full disk left empty holds nothing yet.
    if (!std::filesystem::exists(file) || std::filesystem::file_size(file) == 0)
        return {};
    // A log of the last commits beside the file is read when there is one; without it nothing needs a lock.
    try
    {
        return SettingsDatabase(file, false).ReadAll();
    }
    catch (const DamagedSettingsError&)
    {
        throw;
    }
    catch (const SettingsError&)
    {
        return SettingsDatabase(file, true).ReadAll();
    }
}

SettingsMap SettingsDatabase::Salvage(const std::filesystem::path& file)
{
    try
    {
        return SettingsDatabase(file, true).ReadRows(true);
    }
    catch (const SettingsError&)
    {
        return {};
    }
}

SettingsMap SettingsDatabase::ReadAll()
{
    const Statement check = Prepare("PRAGMA quick_check");
    if (Check(sqlite3_step(check.get())) != SQLITE_ROW || ColumnText(check.get(), 0) != "ok")
        Check(SQLITE_CORRUPT);
    return ReadRows(false);
}

SettingsMap SettingsDatabase::ReadRows(bool stopAtFirstFault)
{
    SettingsMap values;
    const Statement select = Prepare("SELECT key, value FROM settings");
    sqlite3_stmt* row = select.get();
    for (int result = sqlite3_step(row); result != SQLITE_DONE; result = sqlite3_step(row))
    {
        if (result != SQLITE_ROW && stopAtFirstFault)
            break;
        Check(result);
        const int type = sqlite3_column_type(row, 1);
        if (type == SQLITE_INTEGER)
            values[ColumnText(row, 0)] = sqlite3_column_int(row, 1);
        else if (type == SQLITE_FLOAT)
            values[ColumnText(row, 0)] = static_cast<float>(sqlite3_column_double(row, 1));
        else if (type == SQLITE_TEXT)
            values[ColumnText(row, 0)] = ColumnText(row, 1);
    }
    return values;
}

void SettingsDatabase::Write(const std::set<std::string>& keys, const SettingsMap& values)
{
    sqlite3_busy_timeout(_connection.get(), WriteWaitMilliseconds);
    Execute("BEGIN IMMEDIATE");
    try
    {
        for (const std::string& key : keys)
        {
            const auto found = values.find(key);
            WriteKey(key, found == values.end() ? nullptr : &found->second);
        }
        Execute("COMMIT");
    }
    catch (...)
    {
        sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsDatabase::WriteKey(const std::string& key, const SettingValue* value)
{
    const Statement statement =
        Prepare(value ? "INSERT OR REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    Check(Bind(statement.get(), 1, key));
    if (value)
        Check(std::visit([&](const auto& held) { return Bind(statement.get(), 2, held); }, *value));
    Check(sqlite3_step(statement.get()));
}

std::filesystem::path SettingsDatabase::SetAside(const std::filesystem::path& file)
{
    std::string kept;
    for (int number = 1; kept.empty() || std::filesystem::exists(kept); ++number)
        kept = fmt::format("{}.damaged-{}", file.string(), number);
    for (const char* suffix : {"", "-wal", "-shm"})
        if (std::filesystem::exists(file.string() + suffix))
            std::filesystem::rename(file.string() + suffix, kept + suffix);
    return kept;
}

int SettingsDatabase::Check(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE)
        return result;
    const std::string message = fmt::format("{}: {}.", _file.string(), sqlite3_errstr(result));
    switch (result & 0xFF)
    {
    // Our statements are fixed, so a plain error means that the file holds some other table.
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
    case SQLITE_ERROR:
        throw DamagedSettingsError(message);
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        throw SettingsError(message, ESettingsTrouble::ReadOnly);
    default:
        throw SettingsError(message, ESettingsTrouble::CannotWrite);
    }
}

void SettingsDatabase::Execute(const char* sql)
{
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

SettingsDatabase::Statement SettingsDatabase::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
}

} // namespace vexmoor
