#pragma once

namespace rumble {
namespace detail {

/// Becomes whatever field it initialises, by reading one.
template <class Reader>
struct NextField {
    Reader& reader;

    template <class Field>
    operator Field() const {
        Field field{};
        reader.Read(field);
        return field;
    }
};

}  // namespace detail

/// Makes a record by calling `reader.Read(field)` for each of its fields in turn, so that the
/// record's declaration is the only list of its columns. It adds initialisers until no more fit.
template <class Record, class Reader, class... Fields>
Record ReadColumns(Reader& reader, Fields... fields) {
    const detail::NextField<Reader> another{reader};
    if constexpr (requires { Record{{}, fields..., another}; }) {
        return ReadColumns<Record>(reader, fields..., another);
    } else {
        return Record{{}, fields...};
    }
}

}  // namespace rumble
