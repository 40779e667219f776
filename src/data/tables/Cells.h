#pragma once

#include "data/tables/Row.h"
#include "engine/core/Format.h"
#include "engine/core/Names.h"

namespace rumble {

/// Reads the cells of one row into fields, in order. A cell that does not parse gives 0, false or `None`;
/// only running out of cells throws.
class Cells {
public:
    /// The rows of a table's text.
    static std::vector<Cells> OfTable(std::string_view text);

    void Read(std::string& value);
    void Read(int& value);
    void Read(float& value);
    void Read(bool& value);

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Read(Enum& value) {
        const std::string_view cell = Trimmed(Take());
        value = ParseEnum<Enum>(cell).value_or(static_cast<Enum>(ParseNumber<int>(cell).value_or(-1)));
    }

    /// Leaves the cell for the list that follows it.
    template <class T>
    void Read(Row<T>& first) {
        const std::vector<std::string_view> keys = KeysIn(next());
        if (!keys.empty()) first = T::Tem(keys.front());
    }

    /// A key without a row keeps its place in the list, as null.
    template <class T>
    void Read(Rows<T>& list) {
        for (const std::string_view key : KeysIn(Take())) list.push_back(T::Tem(key));
    }

    /// The cell that is read next.
    std::string_view next() const;
    bool exhausted() const { return mNext == mCells.size(); }

private:
    explicit Cells(std::string_view row);

    static std::vector<std::string_view> KeysIn(std::string_view cell);
    std::string_view Take();

    std::vector<std::string_view> mCells;
    size_t mNext = 0;
};

}  // namespace rumble
