#pragma once

#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/JsonDocument.h"
#include "engine/io/Http.h"

/// The form of the promotion service's requests and answers. The readers throw on a wrong shape.
namespace rumble::MoreGameProtocol {

inline HttpRequest Post(std::string url, const HttpHeaders& headers, const Json& body) {
    // The device's texts need not be valid UTF-8.
    return {
        .url = std::move(url), .body = body.dump(-1, ' ', false, Json::error_handler_t::replace), .headers = headers};
}

inline std::string TextOf(const Json& value) {
    if (value.is_null() || value.is_structured()) throw Error("a text or number is {}", value.type_name());
    return value.is_string() ? value.get<std::string>() : value.dump();
}

/// Takes 12 and "12" alike.
template <class Integer>
Integer IntegerOf(const Json& value) {
    const std::optional<Integer> number = ParseNumber<Integer>(TextOf(value));
    if (!number) throw Error("{} is no integer in range", value.dump());
    return *number;
}

/// Null when the service declines.
inline const Json* DataOf(const Json& answer) {
    if (IntegerOf<int>(answer.at("code")) != 0 || answer.at("data").is_null()) return nullptr;
    return &answer.at("data");
}

}  // namespace rumble::MoreGameProtocol
