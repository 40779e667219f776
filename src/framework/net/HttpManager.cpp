/*
 * Runs a queue of HTTP requests shared by the whole run. Posting appends a session and makes the
 * manager if there is none; each frame removes finished and killed sessions, then starts the front
 * one if it still waits. The routine converts the package, awaits the answer and reports it
 * through the responser's hooks and the session's callbacks. Settings are read as each request is
 * handled, so a change also affects those already queued.
 */
#include "framework/net/HttpManager.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/scene/Node.h"

#include <list>

namespace rumble {
namespace {

constexpr std::string_view kNoConvertor = "请在HttpManager中配置一个数据转化器";

PerRun<HttpManager::Settings> sSettings;
PerRun<Ref<HttpManager>> sHttpManagerInstance;
PerRun<std::list<std::shared_ptr<HttpSession>>> sHttpSessions;

template <class Hook, class... Args>
bool Allows(Hook hook, Args&... args) {
    // The copy keeps the responser alive even if its own hook replaces the setting. With no
    // responser everything is allowed.
    const std::shared_ptr<IHttpResponser> responser = sSettings->HttpResponser;
    return !responser || std::invoke(hook, *responser, args...) == HttpResponseResult::CONTINUE;
}

void Fail(HttpSession& request, const std::string& error) {
    // The hook is asked first, so it hears of a failure even when the request has no callback.
    if (Allows(&IHttpResponser::OnNotifyResponseFailed, error, *request.SendPackage) && request.OnResponseFailed)
        request.OnResponseFailed(error);
}

void Succeed(HttpSession& request, IHttpDataConvertor& convertor, const HttpAnswer& answer) {
    HttpRevPackage* response = request.SendPackage->RelevantRevPackage();
    // Filled before the hook runs, so that the hook and the callback both see the received data.
    convertor.FillRevNetData(response, answer.body, answer.headers);
    if (Allows(&IHttpResponser::OnNotifyResponseSucceed, request) && request.OnResponseSuccessed)
        request.OnResponseSuccessed(response);
}

/// Frees the queue however a request ends, also by a converter or callback that throws.
struct Completion {
    ~Completion() {
        // Both are needed: `OnFrame` removes a session only if it is killed and no longer
        // processing.
        request.IsKilled = true;
        request.State = SessionState::Completed;
    }

    HttpSession& request;
};

Routine Send(std::shared_ptr<HttpSession> request) {
    // Declared first so that it covers every way out of the routine, early returns included.
    const Completion completion{*request};
    co_await Wait::PhysicsStep();
    const std::shared_ptr<IHttpDataConvertor> convertor = sSettings->DataConvertor;
    if (!convertor) Log::Error("{}", kNoConvertor);
    if (request->IsKilled) co_return;
    if (!convertor) co_return Fail(*request, std::string(kNoConvertor));

    HttpSendPackage& package = *request->SendPackage;
    const HttpCall call({.url = sSettings->HTTP_HOST_IP + package.MessageAPI(),
                         .body = convertor->ConvertSendNetDataToBytes(package, sSettings->HTTPHeader),
                         .headers = sSettings->HTTPHeader});
    co_await call.answered();
    // A request killed while under way still gets its answer, but it is dropped without a
    // callback.
    if (request->IsKilled) co_return;
    call.answer().failed() ? Fail(*request, call.answer().error) : Succeed(*request, *convertor, call.answer());
}

}  // namespace

HttpManager::Settings& HttpManager::settings() { return *sSettings; }

void HttpManager::POST(std::shared_ptr<HttpSendPackage> sendPackage, EventResponseSuccessed onResponseSuccessed,
                       EventResponseFailed onResponseFailed) {
    if (!*sHttpManagerInstance) Node::Create({}).Add<HttpManager>();
    if (!Allows(&IHttpResponser::OnNotifyBeforePost, *sendPackage)) return;
    sHttpSessions->push_back(std::make_shared<HttpSession>(
        HttpSession{std::move(onResponseSuccessed), std::move(onResponseFailed), std::move(sendPackage)}));
}

void HttpManager::KillSession(std::string_view netMsg) {
    // Marks every queued request with this name and keeps earlier marks. Waiting ones leave the
    // queue in the next `OnFrame`.
    for (const auto& request : *sHttpSessions) request->IsKilled |= request->SendPackage->MessageAPI() == netMsg;
}

void HttpManager::KillAllSession() {
    for (const auto& request : *sHttpSessions) request->IsKilled = true;
}

void HttpManager::OnCreate() {
    *sHttpManagerInstance = this;
    node().setName("_vesk_http_request");
    node().KeepAcrossScenes();
    for (Configurer* configurer : node().AllBelow<Configurer>()) configurer->OnNotifyInitialize();
}

void HttpManager::OnFrame() {
    sHttpSessions->remove_if(
        [](const auto& each) { return each->IsKilled && each->State != SessionState::Processing; });
    // A session being processed stays at the front and holds back the rest.
    if (sHttpSessions->empty() || sHttpSessions->front()->State != SessionState::Wait) return;
    // Set before the routine starts, so it can't overwrite a state that the routine sets.
    sHttpSessions->front()->State = SessionState::Processing;
    StartRoutine(Send(sHttpSessions->front()));
}

}  // namespace rumble
