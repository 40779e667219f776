/*
 * Turns one line of script into calls on the Driver and a JSON answer. RunCommand splits off the
 * first word, looks it up in a table of functions, and hands the function a Call with the
 * remaining words. The functions take numbers from the end of the line first, and what is left is
 * the path or text. Whatever they throw becomes an answer with the error's message.
 */
#include "playtest/Commands.h"

#include "engine/core/Format.h"
#include "engine/core/JsonDocument.h"
#include "engine/core/time/Clock.h"
#include "engine/scene/World.h"
#include "engine/ui/text/Text.h"
#include "playtest/Autopilot.h"
#include "playtest/Driver.h"
#include "playtest/Monkey.h"
#include "playtest/NodePaths.h"
#include "playtest/ScriptedBridge.h"

namespace rumble {
namespace {

/// The words after a command's name. A path or a text may hold spaces, so it takes whatever is left.
class Words {
public:
    explicit Words(std::string_view line) : mRest(Trimmed(line)) {}

    std::string_view rest() const { return mRest; }

    // Without a space, find gives npos and the whole rest is the word; an empty line gives an
    // empty word.
    std::string_view First() {
        const std::string_view word = mRest.substr(0, mRest.find(' '));
        mRest = Trimmed(mRest.substr(word.size()));
        return word;
    }

    // Cuts the number off the end, so it has to run before rest() is read as a path. "Shop/Buy Now
    // 5" gives 5 and leaves "Shop/Buy Now".
    float LastNumber() {
        // For a single word rfind gives npos, and npos + 1 wraps to 0, which takes the word whole.
        const std::string_view word = mRest.substr(mRest.rfind(' ') + 1);
        mRest = Trimmed(mRest.substr(0, mRest.size() - word.size()));
        const std::optional<float> number = ParseNumber<float>(word);
        // The parser may accept infinities or NaN, which would be no use as a time or a place.
        if (!number || !std::isfinite(*number)) throw Error("\"{}\" is not a number", word);
        return *number;
    }

    Vec2 Point() {
        // The words come off from the right, so y is read before x: "0.2 0.7" gives 0.7 first,
        // then 0.2.
        const float y = LastNumber();
        return {LastNumber(), y};
    }

    bool Switch() const {
        if (mRest != "on" && mRest != "off") throw Error("expected on or off");
        return mRest == "on";
    }

private:
    // A view into the caller's line, which has to outlive it.
    std::string_view mRest;
};

/// One command's surroundings: it reads its words, and adds to the answer.
struct Call {
    Driver& game;
    Words words;
    Json& answer;
};

void Describe(const Node& node, Json& into) {
    into["visible"] = NodePaths::IsVisible(node);
    if (const auto* text = node.Find<Text>()) into["text"] = text->text();
}

// A null node stands for the nameless root above the top-level nodes, which keeps the default
// "visible". For a real node Describe overwrites it. The recursion ends at a node without
// children, whose "children" stays an empty array.
Json TreeOf(std::string_view name, const Node* node, Owned<Node> children) {
    Json tree{{"name", name}, {"visible", true}};
    if (node) Describe(*node, tree);
    tree["children"] = Json::array();
    for (const Node& child : children) tree["children"].push_back(TreeOf(child.name(), &child, child.children()));
    return tree;
}

void Until(Call call) {
    // Has to come first: it takes the seconds off the end and leaves the path in rest().
    const float seconds = call.words.LastNumber();
    call.game.Until(call.words.rest(), seconds);
}

void PlayRace(Call call) {
    const RaceOutcome race = Race(call.game, call.words.LastNumber());
    call.answer.update({{"outcome", EnumName(race.state)},
                        {"seconds", race.seconds},
                        {"rank", race.rank},
                        {"kills", race.kills},
                        {"progress", race.progress}});
}

void PlayAtRandom(Call call) {
    const MonkeyReport report = RunMonkey(call.game, call.words.LastNumber());
    call.answer.update({{"actions", report.actions}, {"scenes", report.scenes}, {"targets", report.targets}});
}

void ShowNode(Call call) {
    const Node& node = call.game.Find(call.words.rest());
    Describe(node, call.answer);
    call.answer["position"] = {node.position().x, node.position().y, node.position().z};
}

void ShowTree(Call call) {
    const Node* root = call.words.rest().empty() ? nullptr : &call.game.Find(call.words.rest());
    call.answer["tree"] = root ? TreeOf(root->name(), root, root->children()) : TreeOf("", nullptr, World::topLevel());
}

void ShowStore(Call call) {
    Json& store = call.answer["store"] = Json::object();
    // The visitor is generic, so a value enters the JSON with its own type and not as a string.
    for (const auto& entry : Store::all())
        std::visit([&](const auto& value) { store[entry.first] = value; }, entry.second);
}

void ShowStats(Call call) {
    // The triangles and draw calls belong to the last frame drawn through "draw on" or "shot", and
    // not necessarily to the last one stepped.
    call.answer.update({{"frames", Clock::frame()},
                        {"timeScale", Clock::scale()},
                        {"nodes", NodePaths::Count()},
                        {"triangles", call.game.lastDrawn().triangles},
                        {"drawCalls", call.game.lastDrawn().drawCalls},
                        {"errors", call.game.errorCount()}});
}

void SetAdverts(Call call) {
    const auto adverts =
        ParseEnum<ScriptedBridge::Adverts>(call.words.rest() == "auto" ? "automatic" : call.words.rest());
    if (!adverts) throw Error("expected auto, none or manual");
    call.game.bridge().setAdverts(*adverts);
}

void SendMessage(Call call) {
    const std::string name(call.words.First());
    rumble::ScriptedBridge::Message(name, std::string(call.words.rest()));
    // Gives the game one frame to act on the message before the answer goes out.
    call.game.Step();
}

const std::map<std::string_view, void (*)(Call)> kCommands{
    {"wait", [](Call call) { call.game.Wait(call.words.LastNumber()); }},
    {"until", Until},
    {"tap", [](Call call) { call.game.Tap(call.words.rest()); }},
    {"press", [](Call call) { call.game.Press(call.words.Point()); }},
    {"move", [](Call call) { call.game.Move(call.words.Point()); }},
    {"release", [](Call call) { call.game.Release(); }},
    {"back", [](Call call) { call.game.Back(); }},
    {"type", [](Call call) { call.game.Type(call.words.rest()); }},
    {"focus", [](Call call) { call.game.Focus(call.words.Switch()); }},
    {"race", PlayRace},
    {"monkey", PlayAtRandom},
    {"node", ShowNode},
    {"tree", ShowTree},
    {"store", ShowStore},
    {"calls", [](Call call) { call.answer["calls"] = call.game.bridge().TakeCallsAsJson(); }},
    {"adverts", SetAdverts},
    {"message", SendMessage},
    {"draw", [](Call call) { call.game.setDrawsEveryFrame(call.words.Switch()); }},
    {"shot", [](Call call) { call.game.Shot(call.words.rest()); }},
    {"stats", ShowStats},
};

}  // namespace

Json RunCommand(Driver& driver, std::string_view line) {
    Json answer{{"ok", true}};
    try {
        Words words(line);
        const std::string_view name = words.First();
        // Also catches an empty line, whose name is "".
        if (!kCommands.contains(name)) throw Error("unknown command \"{}\"", name);
        kCommands.at(name)({driver, words, answer});
        return answer;
    } catch (const std::exception& failure) {
        // A fresh answer, so nothing that the command had added before it failed is left in it.
        // Frames already stepped are not undone.
        return {{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace rumble
