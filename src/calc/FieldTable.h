// The names of a calculation's fields. A field's name is the object name of
// its control on the page and the driver's JSON key, so one table beside each
// calculation's fields maps the names to the members for every reader.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace borvanto {

template <class Fields>
struct NamedField {
    // The handlers check each name against the fields of the calculation's
    // page while compiling (FieldsOnPage in form/PageFields.h).
    std::string_view name;
    std::string Fields::*member;
};

template <class Fields, std::size_t N>
using FieldTable = std::array<NamedField<Fields>, N>;

// A number field that a calculation tests, with the designation by which the
// invalid-value box names it.
template <class Fields>
struct FieldTest {
    std::string Fields::*member;
    std::string_view designation;
};

// Every member of Fields (all of them strings) in the table once, under a
// name of its own.
template <class Fields, std::size_t N>
consteval bool NamesEveryMemberOnce(const FieldTable<Fields, N>& table) {
    if (sizeof(Fields) != N * sizeof(std::string)) return false;
    for (std::size_t i = 0; i < N; ++i) {
        for (std::size_t k = i + 1; k < N; ++k) {
            if (table[i].name == table[k].name || table[i].member == table[k].member) return false;
        }
    }
    return true;
}

// The fields with each text taken by name: textOf(std::string_view name).
template <class Fields, std::size_t N, class TextOf>
Fields ReadFields(const FieldTable<Fields, N>& table, TextOf&& textOf) {
    Fields fields;
    for (const NamedField<Fields>& field : table) fields.*field.member = textOf(field.name);
    return fields;
}

}  // namespace borvanto
