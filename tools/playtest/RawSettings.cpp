/*
 * Builds a SQLite settings file from a JSON object through SQLite's own C interface. One function
 * opens the database, creates the table, then prepares a statement for each member and runs it if
 * the value has a kind it can bind. A failing step throws and leaves the rows before it in the
 * file, as no transaction joins them.
 */
#include "playtest/RawSettings.h"

#include "engine/core/Error.h"
#include "engine/core/JsonDocument.h"

#include <sqlite3.h>

namespace rumble {

void WriteRawSettings(const FilePath& file, const Json& values) {
    std::filesystem::create_directories(file.parent_path());
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    // SQLite can hand back a handle even when opening fails, so the handle gets its owner before
    // the result is checked.
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> database(opened, sqlite3_close);
    const auto check = [&](int code) {
        if (code != SQLITE_OK && code != SQLITE_DONE) throw Error("{}: {}", file.string(), sqlite3_errstr(code));
    };
    check(result);
    check(sqlite3_exec(database.get(), "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID", nullptr,
                       nullptr, nullptr));
    for (const auto& [key, value] : values.items()) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(database.get(), "REPLACE INTO settings VALUES (?, ?)", -1, &prepared, nullptr));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
        // SQLITE_STATIC makes no copy, so the key must stay alive and unchanged until the step
        // below.
        check(sqlite3_bind_text64(prepared, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
        // An unsigned 9223372036854775808 is one above INT64_MAX, so it is stored as a real.
        if (value.is_number_integer() && !(value.is_number_unsigned() && value > INT64_MAX)) {
            check(sqlite3_bind_int64(prepared, 2, value.get<int64_t>()));
        } else if (value.is_number()) {
            check(sqlite3_bind_double(prepared, 2, value.get<double>()));
        } else if (value.is_string()) {
            const auto& text = value.get_ref<const std::string&>();
            check(sqlite3_bind_text64(prepared, 2, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
        } else {
            continue;
        }
        check(sqlite3_step(prepared));
    }
}

}  // namespace rumble
