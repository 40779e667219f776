/*
 * Fetches the remote configuration and answers typed questions about it.
 * LaunchRemoteParamsServices first asks for the country code, then for that country's file; a
 * failed request for the file is repeated later, and a received document is adopted and checked
 * for the order to quit. Both requests are coroutines that wait for the HTTP answer. Until a
 * document is adopted, and after a broken one, the getters return the caller's defaults.
 */
#include "engine/core/Error.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/core/time/Calendar.h"
#include "engine/io/Device.h"
#include "engine/io/Http.h"
#include "framework/platform/BuildSettings.h"
#include "framework/platform/VeskApplication.h"

namespace rumble {
namespace {

constexpr int kQuitMarkLength = 52;

/// Empty unless the answer names two ASCII letters: the code becomes part of a path.
std::string CountryCodeIn(const HttpAnswer& answer) {
    if (answer.failed()) return {};
    const Json json = ParseJsonOrNull(answer.body);
    const auto member = json.find("countryCode");
    if (member == json.end() || !member->is_string()) return {};
    // "DE" becomes "de" and passes; "DEU" and "D1" give an empty code, which leads to the general
    // file.
    const std::string code = Lowercase(member->get<std::string>());
    const auto isLetter = [](char letter) { return letter >= 'a' && letter <= 'z'; };
    return code.size() == 2 && std::ranges::all_of(code, isLetter) ? code : std::string();
}

std::string ConfigFileName(std::string_view countryCode) {
    // For an id of app, the code de gives app.de.config and an empty code gives app.config.
    return fmt::format("{}{}{}.config", Device::applicationId(), countryCode.empty() ? "" : ".", countryCode);
}

/// The time in the query keeps caches from answering.
std::string ConfigUrl(std::string_view fileName) {
    const std::chrono::year_month_day date = Calendar::today();
    const std::chrono::hh_mm_ss time(Calendar::now() - std::chrono::local_days(date));
    const std::string stamp =
        fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                    time.hours().count(), time.minutes().count(), time.seconds().count());
    return Http::Url(BuildSettings::current().configurationAddress,
                     fmt::format("/RemoteConfiguration/{}?{}", fileName, Http::Escape(stamp)));
}

bool IsInt(const Json& value) {
    // The JSON library keeps unsigned and signed integers apart. The range check stops 2147483648,
    // one above the largest 32-bit int, from being cut; GetRemoteInt then returns its default.
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<int64_t>());
}

}  // namespace

void VeskApplication::LaunchRemoteParamsServices() {
    mCanAdsByRemote = true;
    mRemoteParamsCountryCode.clear();
    StartRoutine(RequestCountryCode(Http::Url(BuildSettings::current().geoIpAddress, "/json/")));
}

// The url is taken by value, so the coroutine owns it across the wait.
Routine VeskApplication::RequestCountryCode(std::string url) {
    const HttpCall call(HttpRequest{.url = url});
    co_await call.answered();
    mRemoteParamsCountryCode = CountryCodeIn(call.answer());
    RequestRemoteParams();
}

void VeskApplication::RequestRemoteParams() { StartRoutine(DoRequestRemoteParams()); }

Routine VeskApplication::DoRequestRemoteParams() {
    // A country may have no file of its own, so a retry asks for the general one.
    const std::string fileName = ConfigFileName(std::exchange(mRemoteParamsCountryCode, {}));
    const HttpCall call(HttpRequest{.url = ConfigUrl(fileName)});
    co_await call.answered();
    if (call.answer().failed()) {
        RetryRemoteParams(fileName);
    } else {
        ReceiveRemoteParams(call.answer().body);
    }
}

void VeskApplication::RetryRemoteParams(std::string_view fileName) {
    Log::Warning("'{}' Vesk云参数获取失败 {}s 后重新获取", fileName, mNextRequestRemoteParamsTime);
    // The present wait is used and then doubled, so a wait of 4 seconds is followed by 8 and 16.
    CallAfter(static_cast<float>(mNextRequestRemoteParamsTime), &VeskApplication::RequestRemoteParams);
    mNextRequestRemoteParamsTime *= 2;
    onGetRemoteParamsFailed();
}

void VeskApplication::ReceiveRemoteParams(std::string_view document) {
    try {
        AdoptRemoteParams(document);
    } catch (const std::exception& failure) {
        Log::Error("Vesk云参数 json解析错误:{}", failure.what());
        // Without data GetRemoteBool returns its default, so a broken document does not stop the
        // game below.
        mRemoteJsonData = nullptr;
        onGetRemoteParamsError();
    }
    // Quits on a boolean false alone; a missing key, 0 or "false" counts as true. The throw stands
    // outside the try block, so it leaves this function instead of raising the error event.
    if (GetRemoteBool("game_run", true)) return;
    Run::Quit();
    throw Error("{}", std::string(kQuitMarkLength, '#'));
}

void VeskApplication::AdoptRemoteParams(std::string_view document) {
    Log::Info("Vesk云参数获取成功");
    // Stored before it is read, because GetRemoteBool looks in this member.
    mRemoteJsonData = std::make_shared<Json>(ParseJson(document));
    if (!mRemoteJsonData->is_object()) throw Error("the document is not an object");
    mCanAdsByRemote = GetRemoteBool("ads", true);
    onGetRemoteParamsCompleted();
}

const Json* VeskApplication::FindRemote(std::string_view key) const {
    // The pointer returned leads into the stored document and is good until that is replaced.
    if (!mRemoteJsonData) return nullptr;
    const auto member = mRemoteJsonData->find(std::string(key));
    return member == mRemoteJsonData->end() ? nullptr : &*member;
}

bool VeskApplication::GetRemoteBool(std::string_view key, bool defaultValue) const {
    const Json* value = FindRemote(key);
    return value && value->is_boolean() ? value->get<bool>() : defaultValue;
}

int VeskApplication::GetRemoteInt(std::string_view key, int defaultValue) const {
    const Json* value = FindRemote(key);
    return value && IsInt(*value) ? value->get<int>() : defaultValue;
}

float VeskApplication::GetRemoteFloat(std::string_view key, float defaultValue) const {
    const Json* value = FindRemote(key);
    // A value written 2.0 is read, but 2 is an integer to the JSON library and gives the default.
    return value && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string VeskApplication::GetRemoteString(std::string_view key, std::string_view defaultValue) const {
    const Json* value = FindRemote(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

}  // namespace rumble
