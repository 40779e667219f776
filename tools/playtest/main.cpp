/*
 * Runs the game from the command line as a filter: commands come in on standard input, one a line,
 * and each answer goes out as one line of JSON. The options are gathered first, since the driver
 * is built from them, and the driver then lives until the input ends or the run has a nonzero exit
 * code. Errors that reach main are printed to standard error and end the process with a failure
 * code.
 */
#include "engine/core/Format.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/Run.h"
#include "playtest/Commands.h"
#include "playtest/Driver.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace rumble {
namespace {

// Splits at the first equals sign, so the JSON may hold others. The kind of the JSON picks the
// stored type: 5 is an int, 5.0 a float, "5" in quotes a string, and true or a list is kept as its
// JSON text.
void ReadValue(const std::string& setting, Store::Values& values) {
    const size_t equals = setting.find('=');
    if (equals == std::string::npos) throw Error("--set takes KEY=JSON");
    const Json json = ParseJson(setting.substr(equals + 1));
    if (json.is_number_integer() && !std::in_range<int>(json.get<int64_t>()))
        throw Error("--set takes integers that an int holds, not {}", json.dump());
    // Integers also count as numbers, so they have to be tested before the floats.
    values[setting.substr(0, equals)] = json.is_number_integer() ? Store::Value(json.get<int>())
                                        : json.is_number()       ? Store::Value(json.get<float>())
                                        : json.is_string()       ? Store::Value(json.get<std::string>())
                                                                 : Store::Value(json.dump());
}

IVec2 ReadSize(const std::string& text) {
    const std::vector<std::string_view> sides = Split(text, "x");
    // A side that is no number becomes 0 and fails the check below. "720" alone gives 720 for both
    // sides, which is why the number of sides is checked too.
    const IVec2 size(ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0));
    if (sides.size() != 2 || size.x <= 0 || size.y <= 0) throw Error("--size takes WxH");
    return size;
}

Language ReadLanguage(const std::string& name) {
    const std::optional<Language> language = ParseEnum<Language>(name);
    if (!language) throw Error("unknown language \"{}\"", name);
    return *language;
}

void DeclareOptions(CLI::App& app, DriverOptions& options) {
    // Gives an option no variable of its own and passes its text to `read` during parsing. An
    // Error thrown there is no parse error of CLI11, so it travels on to the handler of main.
    const auto parsed = [&](const char* name, const char* meaning, const std::function<void(std::string)>& read) {
        return app.add_option(name, CLI::callback_t(), meaning)->each(read);
    };
    app.add_option("--profile", options.profile, "the persistent data folder; by default a temporary one");
    // Taking all values lets the option be repeated, once for each key.
    parsed("--set", "KEY=JSON: a value stored before start-up", [&](const auto& text) {
        ReadValue(text, options.values);
    })->take_all();
    app.add_option("--seed", options.seed, "the random seed");
    app.add_option("--fps", options.framesPerSecond, "frames per stepped second")->check(CLI::PositiveNumber);
    parsed("--size", "WxH: the screen", [&](const auto& text) { options.size = ReadSize(text); });
    parsed("--language", "the device's language, as in German",
           [&](const auto& text) { options.language = ReadLanguage(text); });
    parsed("--date", "the local clock, as in 2027-01-05T10:00:00",
           [&](const auto& text) { options.date = Calendar::Parse(text); });
    app.add_option("--channel", options.channel, "runs on a scripted native layer with this store channel");
    app.add_option("--server", options.server, "the base address of the HTTP services");
    app.add_option("--assets", options.assets, "another data folder");
    app.add_option("--scene", options.scene, "another first scene");
}

int RunScript(const DriverOptions& options) {
    Driver driver(options);
    // The exit code is tested before the next read, so a failed run ends without waiting for
    // another line. An exit code of 0 does not stop the loop.
    for (std::string line; Run::exitCode().value_or(0) == 0 && std::getline(std::cin, line);) {
        if (Trimmed(line).empty()) continue;
        // Invalid UTF-8 in an answer is replaced, as the default would throw. The flush lets a
        // program at the other end of a pipe read each answer before it sends the next command.
        std::cout << RunCommand(driver, line).dump(-1, ' ', false, Json::error_handler_t::replace) << '\n'
                  << std::flush;
    }
    return Run::exitCode().value_or(EXIT_SUCCESS);
}

}  // namespace
}  // namespace rumble

int main(int argc, char** argv) try {
    CLI::App app("Plays Rumbleway by the commands on standard input; see docs/playtest.md.");
    rumble::DriverOptions options;
    rumble::DeclareOptions(app, options);
    // Returns from main by itself on a parse error or a request for help, so no driver is built
    // then.
    CLI11_PARSE(app, argc, argv);
    return rumble::RunScript(options);
} catch (const std::exception& failure) {
    std::cerr << "playtest: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
