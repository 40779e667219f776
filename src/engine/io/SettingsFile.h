#pragma once

#include "engine/core/Error.h"
#include "engine/core/files/Files.h"
#include "engine/io/Store.h"

#include <memory>
#include <set>

struct sqlite3;
struct sqlite3_stmt;

namespace rumble {

/// The store's SQLite database, open. Every failure throws.
class SettingsFile {
public:
    using Keys = std::set<std::string, std::less<>>;

    /// `frozen` reads a file without its journal, and is the only way into a folder that cannot be written.
    enum class Access { readWrite, frozen };

    /// The file's content is broken, as opposed to out of reach.
    struct Damaged : Error {
        using Error::Error;
    };

    SettingsFile(const FilePath& file, Access access);

    /// After a failure `values` holds what could be read.
    void ReadInto(Store::Values& values);
    /// Stores these keys, or removes those that `values` lacks: all of them or none.
    void Write(const Keys& keys, const Store::Values& values);

    /// Whether writes wait beside the file, as they do after a crash.
    static bool HasJournal(const FilePath& file);
    /// Renames a closed file and its journal to a name that is still free, which it returns.
    static FilePath SetAside(const FilePath& file);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Statement Prepare(const char* sql);
    void Execute(const char* sql);
    void WriteKey(const std::string& key, const Store::Values& values);
    int Check(int result);
    /// Throws `Damaged` unless the whole file can be read, as a file cut short cannot.
    void CheckWhole(const FilePath& file, bool journal);
    [[noreturn]] void Damage(std::string_view cause);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mDatabase;
};

}  // namespace rumble
