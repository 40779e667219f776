/*
 * Sends real requests over the loopback interface and checks what arrives, which answers count as
 * failed, and that a silent server does not hold up the frames. LoopbackServer plays back prepared
 * answers and records the requests, while DeafServer never replies. Most cases go through Fetch,
 * which makes a call, steps the engine and takes the answer.
 */
#include "engine/io/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

#include <arpa/inet.h>
#include <unistd.h>

namespace rumble {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class HttpTest : public EngineTest {
protected:
    HttpAnswer Fetch(HttpRequest request) {
        const HttpCall call(std::move(request));
        // One step must be enough for the call to finish, since answer() throws while it is still
        // running.
        Step();
        return call.answer();
    }

    std::string At(std::string_view path) const { return Http::Url(mServer.address() + "/", path); }

    LoopbackServer mServer;
};

/// Takes connections and never answers.
class DeafServer {
public:
    DeafServer() {
        socklen_t size = sizeof mAddress;
        auto* address = reinterpret_cast<sockaddr*>(&mAddress);
        // The address names no port, so the system picks a free one and getsockname writes it back
        // for url(). Nothing ever calls accept: the system completes connections for the listening
        // socket by itself.
        EXPECT_TRUE(bind(mSocket, address, size) == 0 && listen(mSocket, 4) == 0 &&
                    getsockname(mSocket, address, &size) == 0);
    }
    ~DeafServer() { close(mSocket); }

    std::string url() const { return fmt::format("http://127.0.0.1:{}/", ntohs(mAddress.sin_port)); }

private:
    int mSocket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in mAddress{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
};

TEST_F(HttpTest, PostsRawBytesWithHeaders) {
    // The length is given because the text would otherwise end at its zero byte.
    const std::string bytes("a\0b", 3);
    mServer.Serve("/in", {bytes});
    // Sent as it is, the line break in the second value would start a header of its own.
    const HttpAnswer answer = Fetch({At("/in"), bytes, {{"Key", "k"}, {"Bad", "b\r\nSmuggled: yes"}}});
    EXPECT_EQ(answer.body, bytes);
    const LoopbackServer::Request request = mServer.TakeRequests().at(0);
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.body, bytes);
    EXPECT_THAT(request.headers, AllOf(Contains(Pair("Key", "k")), Not(Contains(Key("Smuggled")))));
}

TEST_F(HttpTest, FailsOnBadStatusesForeignProtocolsAndOversizedAnswers) {
    const std::string localFile = "file://" + (Files::dataFolder() / "Game/Resources/Layers.json").string();
    // Ten bytes, to sit exactly on the size limit: a limit of 10 lets them through and 9 fails.
    mServer.Serve("/fine", {"0123456789"});
    // 399 is the last status that passes and 400 the first that fails.
    mServer.Serve("/odd", {"read all the same", 399});
    mServer.Serve("/refused", {"no", 400});
    mServer.Serve("/moved", {.status = 302, .location = At("/fine")});
    mServer.Serve("/escape", {.status = 302, .location = localFile});
    // Leads back to itself, so the call must give up rather than follow it for ever.
    mServer.Serve("/circle", {.status = 302, .location = At("/circle")});
    // A refusal keeps the server's status, such as 400. Where no acceptable answer came, the
    // status is 0.
    const struct {
        HttpRequest request;
        int status = 0;
        bool fails = false;
    } cases[] = {{{At("/moved")}, 200, false},
                 {{At("/odd")}, 399, false},
                 {{At("/refused")}, 400, true},
                 {{At("/escape")}, 0, true},
                 {{At("/circle")}, 0, true},
                 {{localFile}, 0, true},
                 {{Http::Url("", "/fine")}, 0, true},
                 {{.url = At("/fine"), .largestAnswerBytes = 10}, 200, false},
                 {{.url = At("/fine"), .largestAnswerBytes = 9}, 0, true}};
    for (const auto& [request, status, fails] : cases) {
        const HttpAnswer answer = Fetch(request);
        EXPECT_EQ(answer.status, status) << request.url;
        EXPECT_EQ(answer.failed(), fails) << request.url;
    }
}

TEST_F(HttpTest, FramesGoOnWhileAServerIsSilent) {
    const DeafServer deaf;
    // Its own timeout ends this call, and as a failure.
    EXPECT_TRUE(Fetch({.url = deaf.url(), .timeout = 20ms}).failed());

    // The second call has no short timeout. With so little patience, ten frames pass while it is
    // still open, and asking for its answer throws.
    Http::setPatience(1ms);
    const HttpCall call(HttpRequest{deaf.url()});
    Step(10);
    EXPECT_FALSE(call.done());
    EXPECT_ANY_THROW(call.answer());
}

}  // namespace
}  // namespace rumble
