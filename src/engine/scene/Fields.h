#pragma once

#include "engine/core/Json.h"
#include "engine/core/files/Resources.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Node.h"

#include <map>
#include <optional>

namespace rumble {

/// Reads a JSON object into variables: `fields("speed", mSpeed)`. An absent field leaves its
/// variable alone, and a field that nobody asked for is an error.
///
///   number, bool, text   as they are
///   vector               [x, y, z], or one number for all
///   colour               "#rrggbb", "#rrggbbaa" or [r, g, b, a]
///   rotation             Euler degrees
///   enumeration          the member's name
///   resource             its path, or what `T::Named` takes if the kind has that
///   `Ref`                the name of the nearest such node: the reader's own, below it, then below each ancestor
///   anything else        lists, maps, optionals, and objects that have `Read(Fields&)`
class Fields {
public:
    /// Calls `target.Read` with an object's fields. `Ref`s are looked up from `node`.
    template <class T>
    static void ReadObject(const Json& object, T& target, Node* node = nullptr) {
        Fields fields(object, node);
        target.Read(fields);
        fields.RejectUnread();
    }

    /// The same for a file that holds one object.
    template <class T>
    static void ReadFile(const FilePath& file, T& target) {
        WithFile(file, [&](const Json& object) { ReadObject(object, target); });
    }

    /// Returns whether the field was there.
    template <class T>
    bool operator()(std::string_view name, T& value) {
        const Json* json = Take(name);
        if (json) Within([&] { return name; }, [&] { Convert(*json, value); });
        return json != nullptr;
    }

    /// Reads a list of layer names.
    bool ReadLayers(std::string_view name, LayerMask& mask);

    /// The raw value, or null: for a field that may take several shapes.
    const Json* Take(std::string_view name);

    void Convert(const Json& json, bool& value);
    void Convert(const Json& json, int& value);
    void Convert(const Json& json, float& value);
    void Convert(const Json& json, std::string& value);
    void Convert(const Json& json, Vec2& value);
    void Convert(const Json& json, Vec3& value);
    void Convert(const Json& json, Vec4& value);
    void Convert(const Json& json, Quat& value);

    template <class T>
    void Convert(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            const std::optional<T> member = ParseEnum<T>(TextOf(json));
            if (!member) throw Error("\"{}\" is no {}", TextOf(json), TypeName<T>());
            value = *member;
        } else {
            ReadObject(json, value, mNode);
        }
    }

    template <class T>
    void Convert(const Json& json, std::shared_ptr<T>& value) {
        if constexpr (requires { T::Named(""); }) {
            value = T::Named(TextOf(json));
        } else {
            value = Resources::Load<T>(TextOf(json));
        }
    }

    template <class T>
    void Convert(const Json& json, Ref<T>& value) {
        if constexpr (std::same_as<T, Node>) {
            value = NearestNode(TextOf(json));
        } else {
            value = NearestNode(TextOf(json)).Get<T>();
        }
    }

    template <class T>
    void Convert(const Json& json, std::optional<T>& value) {
        Convert(json, value.emplace());
    }

    template <class T>
    void Convert(const Json& json, std::vector<T>& values) {
        values.clear();
        ForEachItem(json, [&](const Json& item) { Convert(item, values.emplace_back()); });
    }

    template <class T, class Order>
    void Convert(const Json& json, std::map<std::string, T, Order>& values) {
        ForEachMember(json, [&](const std::string& key, const Json& member) { Convert(member, values[key]); });
    }

private:
    Fields(const Json& object, Node* node);

    static void WithFile(const FilePath& file, const std::function<void(const Json&)>& use);
    static void ForEachItem(const Json& list, const std::function<void(const Json&)>& use);
    static void ForEachMember(const Json& object, const std::function<void(const std::string&, const Json&)>& use);
    static const std::string& TextOf(const Json& json);

    Node& NearestNode(std::string_view name) const;
    void RejectUnread() const;

    const Json& mObject;
    Node* mNode;
    std::vector<bool> mRead;
};

}  // namespace rumble
