#pragma once

#include "engine/scene/Fields.h"

namespace rumble {

/// Reads the field that names a widget's part; without the field, the part is the descendant of the usual name.
template <class T>
void ReadPart(Fields& fields, std::string_view field, Ref<T>& part, const Node& widget, std::string_view usualName) {
    if (fields(field, part)) return;
    if constexpr (std::same_as<T, Node>) {
        part = widget.Descendant(usualName);
    } else {
        part = widget.Descendant(usualName).Get<T>();
    }
}

}  // namespace rumble
