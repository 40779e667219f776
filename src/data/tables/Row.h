#pragma once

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

}  // namespace rumble
