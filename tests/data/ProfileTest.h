#pragma once

#include "data/GameManager.h"
#include "engine/core/time/Calendar.h"
#include "engine/io/Device.h"
#include "framework/platform/VeskApplication.h"
#include "playtest/ScriptedBridge.h"
#include "support/EngineTest.h"

namespace rumble {

/// A started game manager on a phone whose wall clock stands where the test puts it.
class ProfileTest : public EngineTest {
protected:
    ProfileTest() { Launch(); }

    void Relaunch() {
        Restart();
        Launch();
    }

    void SetNow(std::string_view time) { mNow = Calendar::Parse(time); }

    /// The calls to one method of the native layer since the last look, each as its texts joined by spaces.
    std::vector<std::string> TakeCalls(std::string_view method) {
        std::vector<std::string> found;
        for (const NativeBridge::Call& call : mBridge->TakeCalls()) {
            std::vector<std::string_view> words;
            for (const NativeBridge::Argument& argument : call.arguments) {
                const auto* text = std::get_if<std::string>(&argument);
                if (text) std::ranges::copy(Split(*text, VeskApplication::kSeparator), std::back_inserter(words));
            }
            if (call.method == method) found.push_back(fmt::format("{}", fmt::join(words, " ")));
        }
        return found;
    }

    /// The analytics events since the last look, without the parameters that all of them have.
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> events = TakeCalls("AnalyticsCustom");
        for (std::string& event : events) event = event.substr(0, event.find(" play_lev"));
        return events;
    }

    std::string mChannel = "android_googleplay";
    std::shared_ptr<ScriptedBridge> mBridge;

private:
    void Launch() {
        Calendar::setSource([this] { return mNow; });
        Device::setLanguage(Language::English);
        mBridge = ScriptedBridge::Install(mChannel);
        GameManager::Init();
        mBridge->TakeCalls();
    }

    LocalTime mNow = Calendar::Parse("2027-01-05T10:00:00");
};

}  // namespace rumble
