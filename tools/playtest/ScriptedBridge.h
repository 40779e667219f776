#pragma once

#include "engine/core/Json.h"
#include "framework/platform/NativeBridge.h"

#include <map>

namespace rumble {

/// Stands in for a phone's native layer: it records every call, and plays adverts as it is told to.
class ScriptedBridge final : public NativeBridge {
public:
    enum class Adverts {
        /// Always ready, and watched to the end within three frames.
        automatic,
        none,
        /// Always ready; only `Message` tells how they go.
        manual
    };

    /// Installs a new one, for a run whose application has not started yet.
    static std::shared_ptr<ScriptedBridge> Install(std::string channel);
    /// Sends the application a message, which arrives in the next frame.
    static void Message(std::string name, std::string payload = {});

    void setAdverts(Adverts adverts) { mAdverts = adverts; }
    /// Sets what a method with a text result answers.
    void setAnswer(const std::string& method, std::string text) { mAnswers[method] = std::move(text); }

    /// The calls since they were last taken.
    std::vector<Call> TakeCalls();
    /// The same, as a list of "method" and "args".
    Json TakeCallsAsJson();

    void Invoke(const Call& call) override;
    bool InvokeForBool(const Call& call) override;
    std::string InvokeForText(const Call& call) override;

private:
    std::vector<Call> mCalls;
    std::map<std::string, std::string> mAnswers{{"GetUDID", "playtest-device"}};
    Adverts mAdverts = Adverts::automatic;
};

}  // namespace rumble
