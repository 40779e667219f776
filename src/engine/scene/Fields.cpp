/*
 * Converts JSON values into typed variables and reports what does not fit. Each lookup by name
 * marks its member as read, and once the target has read its fields, a member left unmarked raises
 * an error. Nested objects go through the same cycle with the same node, from which references are
 * searched.
 */
#include "engine/scene/Fields.h"

#include "engine/core/JsonDocument.h"

#include <charconv>

namespace rumble {
namespace {

void Expect(bool holds, std::string_view what, const Json& json) {
    if (!holds) throw Error("expected {}, found {}", what, json.dump());
}

template <int N>
glm::vec<N, float> VectorOf(const Json& json) {
    // One number fills all axes: 2 becomes (2, 2, 2) for three.
    if (json.is_number()) return glm::vec<N, float>(json.get<float>());
    Expect(json.is_array() && json.size() == N, "a vector", json);
    glm::vec<N, float> vector;
    for (int axis = 0; axis < N; ++axis) vector[axis] = json[axis].get<float>();
    return vector;
}

Color ColorOf(const Json& json) {
    std::string code = json.get<std::string>();
    // `sizeof` counts the closing zero, hence the minus one. "#ff8000" has 7 characters and gains
    // an opaque alpha.
    if (code.size() == sizeof "#rrggbb" - 1) code += "ff";
    Expect(code.size() == sizeof "#rrggbbaa" - 1 && code.starts_with('#'), "a colour", json);
    uint32_t bits = 0;
    const char* end = code.data() + code.size();
    // Parsing stops at the first character that is no hex digit, so reaching the end proves that
    // all eight were.
    Expect(std::from_chars(code.data() + 1, end, bits, 16).ptr == end, "a colour", json);
    // The first pair of digits is the highest byte: "#ff800040" gives 255, 128, 0 and 64.
    return ColorFromBytes(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255);
}

}  // namespace

Fields::Fields(const Json& object, Node* node) : mObject(object), mNode(node), mRead(object.size()) {
    Expect(object.is_object(), "an object", object);
}

const Json* Fields::Take(std::string_view name) {
    size_t index = 0;
    for (auto member = mObject.begin(); member != mObject.end(); ++member, ++index) {
        if (member.key() != name) continue;
        // Marked by position, which works because the object is not changed while it is read.
        mRead[index] = true;
        return &*member;
    }
    return nullptr;
}

void Fields::RejectUnread() const {
    const auto unread = std::find(mRead.begin(), mRead.end(), false);
    if (unread != mRead.end())
        throw Error("unknown field \"{}\"", std::next(mObject.begin(), unread - mRead.begin()).key());
}

bool Fields::ReadLayers(std::string_view name, LayerMask& mask) {
    std::vector<std::string> names;
    // An absent field keeps the old mask, while an empty list sets it to 0.
    if (!(*this)(name, names)) return false;
    mask = 0;
    for (const std::string& layer : names) mask |= Layers::MaskOf(Layers::Named(layer));
    return true;
}

void Fields::Convert(const Json& json, bool& value) { value = json.get<bool>(); }
void Fields::Convert(const Json& json, float& value) { value = json.get<float>(); }
void Fields::Convert(const Json& json, std::string& value) { value = TextOf(json); }
void Fields::Convert(const Json& json, Vec2& value) { value = VectorOf<2>(json); }
void Fields::Convert(const Json& json, Vec3& value) { value = VectorOf<3>(json); }
void Fields::Convert(const Json& json, Vec4& value) { value = json.is_string() ? ColorOf(json) : VectorOf<4>(json); }
void Fields::Convert(const Json& json, Quat& value) { value = FromEuler(VectorOf<3>(json)); }

void Fields::Convert(const Json& json, int& value) {
    // Unsigned values are checked as such, or a huge one could wrap into range when read as
    // signed. 3000000000 fails here, and so does 2.0, which is not stored as an integer.
    const bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<uint64_t>())
                                                : json.is_number_integer() && std::in_range<int>(json.get<int64_t>());
    Expect(fits, "an integer that an int holds", json);
    value = json.get<int>();
}

const std::string& Fields::TextOf(const Json& json) {
    Expect(json.is_string(), "a text", json);
    return json.get_ref<const std::string&>();
}

void Fields::WithFile(const FilePath& file, const std::function<void(const Json&)>& use) { use(Files::ReadJson(file)); }

void Fields::ForEachItem(const Json& list, const std::function<void(const Json&)>& use) {
    Expect(list.is_array(), "a list", list);
    for (const Json& item : list) use(item);
}

void Fields::ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& use) {
    Expect(object.is_object(), "an object", object);
    for (const auto& member : object.items()) {
        // Adds the member's key as context to an error from within.
        Within([&] { return member.key(); }, [&] { use(member.key(), member.value()); });
    }
}

Node& Fields::NearestNode(std::string_view name) const {
    // Widens the search one ancestor at a time, so a match under the reader wins over one beside
    // it, which is found only through the parent. Without a node the loop is skipped and the name
    // counts as missing.
    for (Node* scope = mNode; scope; scope = scope->parent()) {
        if (scope->name() == name) return *scope;
        if (Node* found = scope->FindDescendant(name)) return *found;
    }
    throw Error("there is no node \"{}\"", name);
}

}  // namespace rumble
