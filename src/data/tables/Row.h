#pragma once

#include "engine/core/Names.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rumble {

[[noreturn]] void ThrowNullRow(std::string_view table);

/// A row of a table, compared by identity. It lives as long as anything refers to it. A reference to a
/// key that no row has is null, and following it throws, so that a damaged table cannot crash the game.
template <class T>
class Row {
public:
    Row() = default;
    Row(std::nullptr_t) {}
    Row(std::shared_ptr<const T> row) : mRow(std::move(row)) {}
    Row(std::shared_ptr<T> row) : mRow(std::move(row)) {}

    const T& operator*() const {
        if (!mRow) ThrowNullRow(TypeName<T>());
        return *mRow;
    }
    const T* operator->() const { return &**this; }
    /// The row, or null.
    const T* get() const { return mRow.get(); }
    explicit operator bool() const { return mRow != nullptr; }

    bool operator==(const Row&) const = default;

private:
    std::shared_ptr<const T> mRow;
};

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
