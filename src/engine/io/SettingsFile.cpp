#include "engine/io/SettingsFile.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace rumble {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kJournalSuffix = "-wal";

FilePath WithSuffix(FilePath file, std::string_view suffix) { return file += suffix; }

std::string FrozenUri(const FilePath& file) {
    std::string uri = "file:";
    for (const unsigned char letter : file.string()) uri += letter == '/' ? "/" : fmt::format("%{:02X}", letter);
    return uri + "?immutable=1";
}

int Bind(sqlite3_stmt* statement, int index, int value) { return sqlite3_bind_int(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, float value) { return sqlite3_bind_double(statement, index, value); }
int Bind(sqlite3_stmt* statement, int index, const std::string& text) {
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

std::optional<Store::Value> ValueAt(sqlite3_stmt* row, int column, std::string_view key) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: {
            // SQLite holds 64 bits; the game's values are ints, and a wider one was never written by it.
            const sqlite3_int64 number = sqlite3_column_int64(row, column);
            if (std::in_range<int>(number)) return static_cast<int>(number);
            Log::Warning("the stored \"{}\" is ignored: {} is no int", key, number);
            return std::nullopt;
        }
        case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(row, column));
        case SQLITE_TEXT: return TextAt(row, column);
        default: return std::nullopt;
    }
}

}  // namespace

SettingsFile::SettingsFile(const FilePath& file, Access access) : mDatabase(nullptr, sqlite3_close) {
    const bool journal = HasJournal(file);
    sqlite3* opened = nullptr;
    const int result = access == Access::frozen ? sqlite3_open_v2(FrozenUri(file).c_str(), &opened,
                                                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                                                : sqlite3_open(file.c_str(), &opened);
    mDatabase.reset(opened);
    Check(result);
    CheckWhole(file, journal);
    if (access == Access::frozen) return;
    // A commit is in the file when it returns, where a killed game cannot lose it, and the system writes it through
    // to the disk in its own time. Waiting for the disk as well cost up to 61 ms a commit while other work kept it
    // busy, and a frame waits for its commit. The journal keeps each commit whole even if the power fails.
    Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
}

void SettingsFile::ReadInto(Store::Values& values) {
    const Statement rows = Prepare("SELECT key, value FROM settings");
    while (Check(sqlite3_step(rows.get())) == SQLITE_ROW) {
        std::string key = TextAt(rows.get(), 0);
        if (const std::optional<Store::Value> value = ValueAt(rows.get(), 1, key)) values[std::move(key)] = *value;
    }
}

void SettingsFile::Write(const Keys& keys, const Store::Values& values) {
    Execute("BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) WriteKey(key, values);
        Execute("COMMIT");
    } catch (...) {
        sqlite3_exec(mDatabase.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SettingsFile::WriteKey(const std::string& key, const Store::Values& values) {
    const auto entry = values.find(key);
    const bool kept = entry != values.end();
    const Statement change =
        Prepare(kept ? "REPLACE INTO settings VALUES (?, ?)" : "DELETE FROM settings WHERE key = ?");
    Check(Bind(change.get(), 1, key));
    if (kept) Check(std::visit([&](const auto& value) { return Bind(change.get(), 2, value); }, entry->second));
    Check(sqlite3_step(change.get()));
}

bool SettingsFile::HasJournal(const FilePath& file) {
    std::error_code absent;
    const auto bytes = fs::file_size(WithSuffix(file, kJournalSuffix), absent);
    return !absent && bytes > 0;
}

FilePath SettingsFile::SetAside(const FilePath& file) {
    FilePath aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithSuffix(file, fmt::format(".damaged{}", number));
    }
    if (HasJournal(file)) fs::rename(WithSuffix(file, kJournalSuffix), WithSuffix(aside, kJournalSuffix));
    fs::rename(file, aside);
    return aside;
}

void SettingsFile::CheckWhole(const FilePath& file, bool journal) {
    // SQLite reads what is missing from a file cut short as zeros, and makes what it can of them: often nothing.
    const Statement check = Prepare("PRAGMA quick_check(1)");
    Check(sqlite3_step(check.get()));
    // Its first line names the database.
    if (const std::string verdict = TextAt(check.get(), 0); verdict != "ok")
        Damage(verdict.substr(verdict.find('\n') + 1));
    // A journal may hold pages that the file has yet to be given.
    if (journal) return;
    const auto number = [&](const char* sql) {
        const Statement pragma = Prepare(sql);
        Check(sqlite3_step(pragma.get()));
        return sqlite3_column_int64(pragma.get(), 0);
    };
    const auto bytes = static_cast<int64_t>(fs::file_size(file));
    const int64_t expected = number("PRAGMA page_count") * number("PRAGMA page_size");
    if (bytes < expected) Damage(fmt::format("cut short: {} of {} bytes", bytes, expected));
}

SettingsFile::Statement SettingsFile::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(mDatabase.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

void SettingsFile::Execute(const char* sql) { Check(sqlite3_exec(mDatabase.get(), sql, nullptr, nullptr, nullptr)); }

int SettingsFile::Check(int result) {
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return result;
    if (result != SQLITE_CORRUPT && result != SQLITE_NOTADB) throw Error("{}", sqlite3_errmsg(mDatabase.get()));
    Damage(sqlite3_errstr(result));
}

void SettingsFile::Damage(std::string_view cause) {
    // Closing would otherwise fold the journal into the broken file and delete it.
    sqlite3_db_config(mDatabase.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    throw Damaged("{}", cause);
}

}  // namespace rumble
