#pragma once

#include "data/tables/Cells.h"
#include "data/tables/Columns.h"
#include "data/tables/ConfigManager.h"
#include "engine/core/Error.h"
#include "engine/core/Run.h"

namespace rumble {

/// The base of a table's record `T`, whose fields, in order, are the table's columns. A reference
/// column is two fields: a `Row` for its first item, then the `Rows` with all of them.
///
/// A table is parsed at its first lookup. A faulty row throws there, and leaves the rows before it.
template <class T>
struct Table {
    /// The row whose key is these parts joined by ":", or null.
    template <class... Parts>
    static Row<T> Tem(const Parts&... parts) {
        static_assert(sizeof...(Parts) > 0);
        std::string key = Prefix(parts...);
        key.pop_back();
        return Dic().Find(key);
    }

    /// The same for a row that the game cannot do without: throws when there is none.
    static Row<T> Require(std::string_view key) {
        Row<T> row = Tem(key);
        if (!row) throw Error("{} has no row \"{}\"", TypeName<T>(), key);
        return row;
    }

    /// The rows whose keys begin with these whole parts; without parts, every row.
    template <class... Parts>
    static Rows<T> Lis(const Parts&... parts) {
        const std::string prefix = Prefix(parts...);
        Rows<T> rows;
        for (const Row<T>& row : Dic()) {
            if (Prefix(row->key).starts_with(prefix)) rows.push_back(row);
        }
        return rows;
    }

    static const RowMap<T>& Dic() {
        Serialize();
        return sContent->rows;
    }

    /// Replaces the table's text, which the next lookup parses.
    static void SetSerializeCsv(std::string text) {
        sContent->text = std::move(text);
        sContent->parsed = false;
    }

    static void Serialize() {
        // First, because loading marks every table as unparsed.
        ConfigManager::Initialize();
        if (std::exchange(sContent->parsed, true)) return;
        sContent->rows = {};
        Within(TypeName<T>, [] {
            for (Cells& cells : Cells::OfTable(sContent->text)) AddRow(cells);
        });
    }

private:
    struct Content {
        std::string text;
        bool parsed = false;
        RowMap<T> rows;
    };

    template <class... Parts>
    static std::string Prefix(const Parts&... parts) {
        return (std::string() + ... + fmt::format("{}:", parts));
    }

    static void AddRow(Cells& cells) {
        const Row<T> row = std::make_shared<T>(ReadColumns<T>(cells));
        if (!sContent->rows.Add(row)) throw Error("two rows have the key \"{}\"", row->key);
    }

    static inline PerRun<Content> sContent;
};

}  // namespace rumble
