/*
 * Records the application's native calls and answers them as a script has arranged. Advert
 * requests arrive in Invoke, which in automatic mode starts a chain of messages back to the
 * application, while the two query methods answer at once from the advert mode or the stored
 * texts. All three add to one list, which taking the calls empties.
 */
#include "ScriptedBridge.h"

#include "engine/core/JsonDocument.h"
#include "engine/core/Run.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {
namespace {

constexpr const char* kInterstitialMessages[] = {"callback_didShowAdWithTag", "callback_didHideAdWithTag"};
constexpr const char* kRewardedMessages[] = {"callback_didShowAdWithTag", "callback_didCompleteAdWithTag",
                                             "callback_didHideAdWithTag"};

// Sends the first message and posts itself with the rest, until none are left. The lambda holds
// only a span, so the messages must outlive the chain, as the constant arrays above do.
void SendOneAFrame(std::span<const char* const> messages) {
    if (messages.empty()) return;
    ScriptedBridge::Message(messages.front());
    Run::Post([messages] { SendOneAFrame(messages.subspan(1)); });
}

}  // namespace

std::shared_ptr<ScriptedBridge> ScriptedBridge::Install(std::string channel) {
    const auto bridge = std::make_shared<ScriptedBridge>();
    bridge->setAnswer("GetChannel", std::move(channel));
    NativeBridge::Install(bridge);
    return bridge;
}

void ScriptedBridge::Message(std::string name, std::string payload) {
    Send(std::string(VeskApplication::kNodeName), std::move(name), std::move(payload));
}

std::vector<NativeBridge::Call> ScriptedBridge::TakeCalls() { return std::exchange(mCalls, {}); }

Json ScriptedBridge::TakeCallsAsJson() {
    Json calls = Json::array();
    for (const Call& call : TakeCalls()) {
        Json args = Json::array();
        for (const Argument& argument : call.arguments) {
            std::visit([&](const auto& value) { args.push_back(value); }, argument);
        }
        calls.push_back({{"method", call.method}, {"args", args}});
    }
    return calls;
}

void ScriptedBridge::Invoke(const Call& call) {
    mCalls.push_back(call);
    // In the other modes the request is still recorded, but no message follows from here.
    if (mAdverts != Adverts::automatic) return;
    if (call.method == "ShowInterstitialAdForTag") SendOneAFrame(kInterstitialMessages);
    if (call.method == "ShowIncentivizedAdForTag") SendOneAFrame(kRewardedMessages);
}

bool ScriptedBridge::InvokeForBool(const Call& call) {
    mCalls.push_back(call);
    // Queries without this suffix get false in every mode.
    return call.method.ends_with("AdAvailableForTag") && mAdverts != Adverts::none;
}

std::string ScriptedBridge::InvokeForText(const Call& call) {
    mCalls.push_back(call);
    // A method with no answer set gets an empty text, and that entry then stays in the map.
    return mAnswers[call.method];
}

}  // namespace rumble
