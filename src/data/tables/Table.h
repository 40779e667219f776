#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rumble {

/// A row of a table, compared by identity. It lives as long as anything refers to it.
template <class T>
using Row = std::shared_ptr<const T>;

template <class T>
using Rows = std::vector<Row<T>>;

/// A table's rows by key, walked in the order of its file.
template <class T>
class RowMap {
public:
    /// Null when no row has that key.
    Row<T> Find(std::string_view key) const {
        const auto found = mByKey.find(key);
        return found == mByKey.end() ? nullptr : found->second;
    }

    /// Refuses a row whose key is taken.
    bool Add(const Row<T>& row) {
        const bool added = mByKey.emplace(row->key, row).second;
        if (added) mRows.push_back(row);
        return added;
    }

    auto begin() const { return mRows.begin(); }
    auto end() const { return mRows.end(); }
    int size() const { return static_cast<int>(mRows.size()); }

private:
    Rows<T> mRows;
    std::map<std::string, Row<T>, std::less<>> mByKey;
};

/// The base of a table's record `T`, whose fields, in order, are the table's columns. A reference
/// column is two fields: a `Row` for its first item, then the `Rows` with all of them.
///
/// A table is parsed at its first lookup, which throws if the text is faulty.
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

    /// The rows whose keys begin with these whole parts; without parts, every row.
    template <class... Parts>
    static Rows<T> Lis(const Parts&... parts) {
        return WithPrefix(Prefix(parts...));
    }

    static const RowMap<T>& Dic();

    /// Replaces the table's text, which the next lookup parses.
    static void SetSerializeCsv(std::string text);
    static void Serialize();

private:
    template <class... Parts>
    static std::string Prefix(const Parts&... parts) {
        return (std::string() + ... + fmt::format("{}:", parts));
    }

    static Rows<T> WithPrefix(std::string_view prefix);
};

}  // namespace rumble
