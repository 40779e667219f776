#pragma once

#include "engine/scene/Routine.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rumble {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
    /// Empty for a service that is not set up: that fails like a lost connection, without touching the network.
    std::string url;
    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    HttpHeaders headers;
    std::chrono::milliseconds timeout = std::chrono::seconds(30);
    size_t largestAnswerBytes = 4 << 20;
};

struct HttpAnswer {
    /// 0 when the transport failed.
    int status = 0;
    std::string body;
    HttpHeaders headers;
    /// What went wrong: the transport, or a status of 400 or above.
    std::string error;

    bool failed() const { return !error.empty(); }
};

/// A request under way, which is dropped with this object. No frame waits for it:
///
///     const HttpCall call(HttpRequest{.url = address});
///     co_await call.answered();
///     if (!call.answer().failed()) Use(call.answer().body);
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    HttpCall(HttpCall&&) noexcept;
    HttpCall& operator=(HttpCall&&) noexcept;
    ~HttpCall();

    /// An answer arrives at the start of a frame.
    bool done() const;
    Wait answered() const;
    /// Throws until the call is done.
    const HttpAnswer& answer() const;

    struct Transfer;

private:
    std::unique_ptr<Transfer> mTransfer;
};

namespace Http {

/// A path on a service; empty when the service's address is.
std::string Url(std::string_view service, std::string_view path);
/// Makes a text fit for a path segment or a query value.
std::string Escape(std::string_view text);

// For the host.

/// Moves the transfers on and ends those that are answered.
void Pump();
/// Lets `Pump` wait this long, once, for each request: a stepped clock would leave every server behind.
void setPatience(std::chrono::milliseconds patience);

}  // namespace Http
}  // namespace rumble
