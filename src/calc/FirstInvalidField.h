// The validity test of a calculation's number fields, in their fixed order.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "calc/FieldTable.h"
#include "numbers/Readers.h"

namespace borvanto {

// The designation of the first field whose text is no positive number.
template <class Fields, std::size_t N>
std::optional<std::string> FirstInvalidField(const Fields& fields,
                                             const FieldTest<Fields> (&tests)[N]) {
    for (const FieldTest<Fields>& test : tests) {
        if (!IsPositiveNumber(fields.*test.member)) return std::string(test.designation);
    }
    return std::nullopt;
}

}  // namespace borvanto
