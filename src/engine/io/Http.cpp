/*
 * Runs HTTP requests side by side on one libcurl multi handle, without a thread of its own for
 * them. Making an `HttpCall` builds a `Transfer`, which sets up an easy handle and registers
 * itself with the run's `Network`. From then on it moves only when the host calls `Http::Pump`,
 * which lets curl work, hands received bytes to the transfer and finishes those that ended.
 * Callers see the result through `done`, `answered` and `answer`.
 */
#include "engine/io/Http.h"

#include "engine/core/Error.h"
#include "engine/core/Run.h"

#include <curl/curl.h>

#include <cctype>

namespace rumble {
namespace {

using Timer = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kFirstFailureStatus = 400;

/// The transfers that are under way. Each shares it, since a routine may keep its call to the very end of the run.
class Network {
public:
    Network() = default;
    Network(const Network&) = delete;
    // Each registered transfer holds a share of the network, so none is left in the multi handle
    // by now.
    ~Network() { curl_multi_cleanup(mMulti); }

    void Add(CURL* handle, HttpCall::Transfer& transfer) {
        curl_multi_add_handle(mMulti, handle);
        mTransfers[handle] = &transfer;
        mFresh.insert(handle);
    }

    // May be called twice for a handle: `Finish` removes it, and the destructor does so again,
    // when the failed erase keeps curl from being asked a second time.
    void Remove(CURL* handle) {
        if (mTransfers.erase(handle)) curl_multi_remove_handle(mMulti, handle);
        mFresh.erase(handle);
    }

    // Waits only while a fresh request is unanswered, and at most for `patience`. With a patience
    // of zero it advances once and returns.
    void Pump(milliseconds patience) {
        const Timer::time_point deadline = Timer::now() + patience;
        for (Advance(); !mFresh.empty() && Timer::now() < deadline; Advance()) {
            // Rounded up, because 0.4 ms cut down to 0 would make the poll return at once and the
            // loop spin.
            const milliseconds left = std::chrono::ceil<milliseconds>(deadline - Timer::now());
            curl_multi_poll(mMulti, nullptr, 0, static_cast<int>(left.count()), nullptr);
        }
        // Whatever is still unanswered has had its one wait; later frames only advance it.
        mFresh.clear();
    }

private:
    void Advance();

    CURLM* mMulti = curl_multi_init();
    std::map<CURL*, HttpCall::Transfer*> mTransfers;
    /// Those that no frame has waited for yet.
    std::set<CURL*> mFresh;
};

PerRun<milliseconds> sPatience;
PerRun<std::shared_ptr<Network>> sNetwork{[] {
    // Static, so curl is set up once per process, though each run makes its own network; it must
    // precede the first `curl_multi_init`.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    return std::make_shared<Network>();
}};

}  // namespace

// Stays at one address for life, since curl and the network keep pointers to it; moving an
// `HttpCall` moves only the pointer. Without an address, `network` and `handle` stay null and the
// transfer is done from the start.
struct HttpCall::Transfer {
    explicit Transfer(HttpRequest wanted) : request(std::move(wanted)) {
        if (request.url.empty()) {
            Fail("the service has no address");
            return;
        }
        network = *sNetwork;
        handle = curl_easy_init();
        Restrict();
        Describe();
        network->Add(handle, *this);
    }

    // The network keeps its address, and the destructor frees the handles that a copy would share.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    // The handle must leave the multi handle before it is cleaned up, and the header list must
    // outlive its use by the handle.
    ~Transfer() {
        if (network) network->Remove(handle);
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    void Restrict() {
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, kProtocols);
        // Redirects are held to the same protocols as the first address. A sixth redirect fails
        // the request.
        curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a name that does not resolve blocks the frame until the resolver does.
        curl_easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    }

    void Describe() {
        for (const auto& [name, value] : request.headers) {
            const std::string line = fmt::format("{}: {}", name, value);
            // A line break inside a name or value would start another header line, so such a
            // header is left out.
            if (line.find_first_of("\r\n") == std::string::npos) headers = curl_slist_append(headers, line.c_str());
        }
        curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
        curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        // A body that is present but empty still makes a POST.
        if (!request.body) return;
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        // Curl does not copy these bytes; they stay valid because `request` lives as long as the
        // handle.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
    }

    // Libcurl passes a size of 1, so `count` is the number of bytes. An answer of exactly
    // `largestAnswerBytes` is accepted; one byte more ends the transfer with the write error that
    // `Finish` reports as too large.
    static size_t Receive(char* bytes, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        if (transfer.answer.body.size() + count > transfer.request.largestAnswerBytes) return CURL_WRITEFUNC_ERROR;
        transfer.answer.body.append(bytes, count);
        return count;
    }

    void Finish(CURLcode result) {
        network->Remove(handle);
        if (result == CURLE_WRITE_ERROR) return Fail("the answer is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        answer.status = static_cast<int>(status);
        // The -1 picks the last response, so after redirects only the final one's headers are
        // kept.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(handle, CURLH_HEADER, -1, header));)
            answer.headers.emplace_back(header->name, header->value);
        // A 404 keeps its status, body and headers beside the error, unlike a transport failure.
        if (status >= kFirstFailureStatus) answer.error = fmt::format("HTTP status {}", status);
        done = true;
    }

    void Fail(std::string error) {
        // Replaces the whole answer, so a partial body is dropped and the status is 0.
        answer = {.error = std::move(error)};
        done = true;
    }

    HttpRequest request;
    HttpAnswer answer;
    bool done = false;
    std::shared_ptr<Network> network;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
};

void Network::Advance() {
    if (mTransfers.empty()) return;
    int count = 0;
    curl_multi_perform(mMulti, &count);
    while (const CURLMsg* message = curl_multi_info_read(mMulti, &count)) {
        // The result is passed by value, since removing the handle in `Finish` invalidates
        // `message`.
        if (message->msg == CURLMSG_DONE) mTransfers.at(message->easy_handle)->Finish(message->data.result);
    }
}

// The constructors, assignment and destructor are defined here because `Transfer` is complete only
// in this place. A call that was moved from has no transfer and may only be assigned or destroyed.
HttpCall::HttpCall(HttpRequest request) : mTransfer(std::make_unique<Transfer>(std::move(request))) {}
HttpCall::HttpCall(HttpCall&&) noexcept = default;
HttpCall& HttpCall::operator=(HttpCall&&) noexcept = default;
HttpCall::~HttpCall() = default;

bool HttpCall::done() const { return mTransfer->done; }

Wait HttpCall::answered() const {
    // Captures the transfer rather than this object, so the call may be moved during the wait, but
    // it must not be destroyed.
    return Wait::Until([transfer = mTransfer.get()] { return transfer->done; });
}

const HttpAnswer& HttpCall::answer() const {
    if (!done()) throw Error("the request has not been answered yet");
    return mTransfer->answer;
}

std::string Http::Url(std::string_view service, std::string_view path) {
    // Drops one slash, so "service/" and "/path" join as "service/path".
    if (service.ends_with('/')) service.remove_suffix(1);
    return service.empty() ? std::string() : fmt::format("{}{}", service, path);
}

std::string Http::Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char letter : text) {
        const bool plain = (isascii(letter) && std::isalnum(letter)) ||
                           std::string_view("-._~").find(letter) != std::string_view::npos;
        // Works byte by byte: a space becomes "%20", a slash "%2F", and a letter of two UTF-8
        // bytes two escapes.
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return escaped;
}

void Http::Pump() {
    // A run that has sent nothing does not get a network made just to pump it.
    if (sNetwork.made()) (*sNetwork)->Pump(*sPatience);
}

void Http::setPatience(milliseconds patience) { *sPatience = patience; }

}  // namespace rumble
