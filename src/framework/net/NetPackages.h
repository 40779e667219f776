#pragma once

#include "engine/core/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace rumble {

/// A message to or from a game server.
class INetPackage {
public:
    virtual ~INetPackage() = default;

    virtual std::optional<std::string> ToJson() const { return std::nullopt; }
    virtual void SerializeFromJson(const Json& /*jsonData*/) {}
    virtual void SerializeFromJson(const std::string& jsonString);
};

/// A package whose values travel as texts. A text that does not parse throws.
class StringConvertPackege : public INetPackage {
public:
    virtual std::string To_string(std::string_view text) const { return std::string(text); }
    virtual double To_double(std::string_view text) const;
    virtual float To_float(std::string_view text) const;
    virtual bool To_bool(std::string_view text) const;
    virtual uint8_t To_byte(std::string_view text) const;
    virtual int64_t To_long(std::string_view text) const;
    virtual int To_int(std::string_view text) const;
};

class HttpPackage : public StringConvertPackege {
public:
    /// The path that follows the server's address.
    virtual std::string MessageAPI() const { return "Unknown"; }
};

class HttpRevPackage : public HttpPackage {};

class HttpSendPackage : public HttpPackage {
public:
    /// The package that takes this request's response.
    virtual HttpRevPackage* RelevantRevPackage() { return nullptr; }
};

class HttpPublicPackage : public StringConvertPackege {};
class SocketPackage : public INetPackage {};

}  // namespace rumble
