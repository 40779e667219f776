#pragma once

#include "engine/io/Http.h"
#include "engine/scene/Component.h"
#include "framework/net/NetPackages.h"

namespace rumble {

using EventResponseSuccessed = std::function<void(HttpRevPackage*)>;
using EventResponseFailed = std::function<void(const std::string& error)>;

enum class SessionState { Wait, Processing, Completed };
enum class HttpResponseResult { BREAK, CONTINUE };

/// One request in the queue.
struct HttpSession {
    EventResponseSuccessed OnResponseSuccessed;
    EventResponseFailed OnResponseFailed;
    std::shared_ptr<HttpSendPackage> SendPackage;
    bool IsKilled = false;
    SessionState State = SessionState::Wait;
};

/// Turns packages into bodies, and responses into packages.
class IHttpDataConvertor {
public:
    virtual ~IHttpDataConvertor() = default;

    virtual std::string ConvertSendNetDataToBytes(HttpSendPackage& sendPackage, HttpHeaders& httpHeader) = 0;
    virtual HttpRevPackage* FillRevNetData(HttpRevPackage* relevantRevPackage, const std::string& revNetPackageJson,
                                           const HttpHeaders& httpHeader) = 0;
};

/// May answer `BREAK` to keep a request from being queued, or its callback from running.
class IHttpResponser {
public:
    using enum HttpResponseResult;

    virtual ~IHttpResponser() = default;

    virtual HttpResponseResult OnNotifyBeforePost(HttpSendPackage&) { return CONTINUE; }
    virtual HttpResponseResult OnNotifyResponseSucceed(HttpSession&) { return CONTINUE; }
    virtual HttpResponseResult OnNotifyResponseFailed(const std::string& /*e*/, HttpSendPackage&) { return CONTINUE; }
};

/// Posts packages to a game server one at a time, the oldest first.
class HttpManager final : public Component {
public:
    struct Settings {
        HttpHeaders HTTPHeader;
        std::string HTTP_HOST_IP = "http://127.0.0.1/";
        /// Without one every request fails.
        std::shared_ptr<IHttpDataConvertor> DataConvertor;
        std::shared_ptr<IHttpResponser> HttpResponser;
    };

    /// For a component beside the manager that wants to configure it as it is created.
    class Configurer {
    public:
        virtual void OnNotifyInitialize() = 0;

    protected:
        ~Configurer() = default;
    };

    static Settings& settings();

    static void POST(std::shared_ptr<HttpSendPackage> sendPackage, EventResponseSuccessed onResponseSuccessed,
                     EventResponseFailed onResponseFailed);
    /// A killed request runs no callback, and is not sent if it still waits.
    static void KillSession(std::string_view netMsg);
    static void KillAllSession();

private:
    void OnCreate() override;
    void OnFrame() override;
};

}  // namespace rumble
