// The validity test of a calculation's number fields, in their fixed order.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "numbers/Readers.h"

namespace borvanto {

struct FieldTest {
    const std::string& text;
    const char* designation;
};

// The designation of the first field whose text is no positive number.
inline std::optional<std::string> FirstInvalidField(std::initializer_list<FieldTest> fields) {
    for (const FieldTest& field : fields) {
        if (!IsPositiveNumber(field.text)) return std::string(field.designation);
    }
    return std::nullopt;
}

}  // namespace borvanto
