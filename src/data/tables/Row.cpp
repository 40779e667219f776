/*
 * Keeps the throw out of Row.h, which then needs no Error.h.
 */
#include "data/tables/Row.h"

#include "engine/core/Error.h"

namespace rumble {

void ThrowNullRow(std::string_view table) { throw Error("followed a reference to a row that {} lacks", table); }

}  // namespace rumble
