/*
 * Splits a table's text into rows of cells and reads the cells in order, each read moving on to
 * the next. The cells are views, so the text must outlive them.
 */
#include "data/tables/Cells.h"

#include "engine/core/Error.h"

#include <algorithm>
#include <cmath>

namespace rumble {
namespace {

constexpr std::string_view kRowSeparator = "%-%\n";
constexpr std::string_view kCellSeparator = "%^%";

// Drops commas before the point or exponent only: "1,234.5" is cut into "1,234" and ".5" and gives
// "1234.5".
std::string WithoutDigitGroups(std::string_view number) {
    const size_t wholeEnd = std::min(number.find_first_of(".eE"), number.size());
    std::string plain(number.substr(0, wholeEnd));
    std::erase(plain, ',');
    return plain.append(number.substr(wholeEnd));
}

}  // namespace

std::vector<Cells> Cells::OfTable(std::string_view text) {
    std::vector<Cells> rows;
    for (const std::string_view row : Split(text, kRowSeparator)) rows.push_back(Cells(row));
    return rows;
}

Cells::Cells(std::string_view row) : mCells(Split(row, kCellSeparator)) {}

void Cells::Read(std::string& value) { value = Take(); }

void Cells::Read(int& value) { value = ParseNumber<int>(Take()).value_or(0); }

void Cells::Read(float& value) {
    const float number = ParseNumber<float>(WithoutDigitGroups(Take())).value_or(0);
    // An infinite or NaN result becomes 0, like a cell that is no number.
    value = std::isfinite(number) ? number : 0;
}

void Cells::Read(bool& value) { value = Lowercase(Trimmed(Take())) == "true"; }

std::string_view Cells::next() const {
    // Thrown before `Take` advances, so a failed read leaves the position unchanged.
    if (exhausted()) throw Error("the row \"{}\" has no cell {}", mCells.front(), mNext);
    return mCells[mNext];
}

std::string_view Cells::Take() {
    const std::string_view cell = next();
    ++mNext;
    return cell;
}

std::vector<std::string_view> Cells::KeysIn(std::string_view cell) {
    std::vector<std::string_view> keys = Split(cell, ",");
    // Drops empty pieces, so "a,,b," yields two keys and an empty cell none.
    std::erase(keys, "");
    return keys;
}

}  // namespace rumble
