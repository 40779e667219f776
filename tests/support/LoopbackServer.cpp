/*
 * Answers HTTP requests on a local port with replies set by the test, and records what was asked.
 * The constructor binds the port, starts a listening thread and returns once the server runs.
 * Answer() runs on the server's threads, so it shares the replies and requests with the test under
 * one lock.
 */
#include "support/LoopbackServer.h"

#include "engine/io/Http.h"

#include <httplib.h>

namespace rumble {

struct LoopbackServer::State {
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard guard(lock);
        // Recorded before the reply is looked up, so requests that end in a 404 are kept too.
        requests.push_back(
            {request.method, request.target, request.body, {request.headers.begin(), request.headers.end()}});
        // Looks up the path without its query: "/a?x=1" gets the reply for "/a".
        const Reply reply = replies.contains(request.path) ? replies[request.path] : Reply{.status = 404};
        response.status = reply.status;
        response.body = reply.body;
        if (!reply.location.empty()) response.set_header("Location", reply.location);
    }

    httplib::Server server;
    int port = 0;
    std::mutex lock;
    std::map<std::string, Reply> replies;
    std::vector<Request> requests;
    // Declared last and so destroyed first: it joins while the server, the lock and the maps that
    // it uses still exist.
    std::jthread thread;
};

LoopbackServer::LoopbackServer() : mState(std::make_unique<State>()) {
    // Keeps a proxy set in the environment from taking the requests to this machine.
    setenv("no_proxy", "127.0.0.1", true);
    Http::setPatience(std::chrono::seconds(30));
    const auto answer = std::bind_front(&State::Answer, mState.get());
    // A connection that is kept alive would hold up the server's end.
    mState->server.Get(".*", answer).Post(".*", httplib::Server::Handler(answer)).set_keep_alive_max_count(1);
    // Binding comes before the thread starts, so the port is known by the time address() can be
    // called.
    mState->port = mState->server.bind_to_any_port("127.0.0.1");
    if (mState->port < 0) throw std::runtime_error("no loopback port is free");
    mState->thread = std::jthread([this] { mState->server.listen_after_bind(); });
    while (!mState->server.is_running()) std::this_thread::yield();
}

// Makes the listening call return; without it the thread's join, as the state is destroyed, would
// wait forever.
LoopbackServer::~LoopbackServer() { mState->server.stop(); }

std::string LoopbackServer::address() const { return fmt::format("http://127.0.0.1:{}", mState->port); }

void LoopbackServer::Serve(const std::string& path, Reply reply) {
    const std::lock_guard guard(mState->lock);
    mState->replies[path] = std::move(reply);
}

std::vector<LoopbackServer::Request> LoopbackServer::TakeRequests() {
    const std::lock_guard guard(mState->lock);
    return std::exchange(mState->requests, {});
}

}  // namespace rumble
