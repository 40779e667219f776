#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace rumble {

/// A real HTTP server on this machine. While it lives, a frame waits for the answers to its requests.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path with its query, as it was sent.
        std::string target;
        std::string body;
        std::map<std::string, std::string> headers;
    };

    struct Reply {
        std::string body;
        int status = 200;
        /// For a redirect.
        std::string location;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// As in "http://127.0.0.1:40123".
    std::string address() const;
    /// Answers a path from now on. Any other gets the status 404.
    void Serve(const std::string& path, Reply reply);
    /// The requests since they were last taken.
    std::vector<Request> TakeRequests();

private:
    struct State;

    std::unique_ptr<State> mState;
};

}  // namespace rumble
