#pragma once

#include "data/tables/Table.h"

namespace rumble {

/// A reference to a key that no row has is null. This throws for one that the game cannot do without.
template <class T>
const Row<T>& Required(const Row<T>& row, std::string_view referrer) {
    if (!row) throw Error("\"{}\" names a row that {} lacks", referrer, TypeName<T>());
    return row;  // NOLINT(bugprone-return-const-ref-from-parameter): the rows are a table's
}

template <class T>
const Rows<T>& Required(const Rows<T>& rows, std::string_view referrer) {
    for (const Row<T>& row : rows) Required(row, referrer);
    return rows;  // NOLINT(bugprone-return-const-ref-from-parameter): the rows are a table's
}

}  // namespace rumble
