#pragma once

#include "engine/core/Json.h"

#include <string>

/// The values of a level document. Reading is exact: 3 is no real, 3.0 no integer, and nothing has a default.
namespace rumble::LevelData {

int Integer(const Json& entry, const char* key);
float Real(const Json& entry, const char* key);
const std::string& String(const Json& entry, const char* key);
const Json& Array(const Json& entry, const char* key);

/// An angle as the documents hold it: whole degrees, halves to even.
int Degrees(float angle);

/// A document as text, one entry to a line, its reals at fifteen digits.
std::string Text(const Json& document);

}  // namespace rumble::LevelData
