// The number fields: the fields a calculation tests and the list's field,
// where the numeric keypad's decimal key types a point whatever the keyboard
// layout gives, since every number is written with one. Derived from the
// calculations' test tables, so a field a calculation starts to test becomes
// one without a second list; the name fields type what the layout gives.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/Unit1Form.h"

namespace borvanto::form {

namespace detail {

template <class Fields, std::size_t N, std::size_t T>
constexpr bool Tested(std::string_view name, const FieldTable<Fields, N>& table,
                      const FieldTest<Fields> (&tests)[T]) {
    for (const NamedField<Fields>& field : table) {
        if (field.name != name) continue;
        for (const FieldTest<Fields>& test : tests) {
            if (test.member == field.member) return true;
        }
    }
    return false;
}

constexpr auto NumberFieldMarks() {
    std::array<bool, Form1Controls().size()> marks{};
    for (std::size_t i = 0; i < marks.size(); ++i) {
        const std::string_view name = Form1Controls()[i].name;
        marks[i] = i == ref::Edit11.Index() || Tested(name, kVolumeFieldTable, kVolumeTests) ||
                   Tested(name, kMassFieldTable, kMassTests);
    }
    return marks;
}

inline constexpr auto kNumberFieldMarks = NumberFieldMarks();

}  // namespace detail

// Whether the control at this index of Form1 is a number field.
constexpr bool IsNumberField(std::size_t control) {
    return control < detail::kNumberFieldMarks.size() && detail::kNumberFieldMarks[control];
}

// What the keypad's decimal key types in a number field.
inline constexpr char kKeypadDecimal = '.';

}  // namespace borvanto::form
