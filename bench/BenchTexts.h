// The field texts the reader and format benchmarks run on: typical field
// texts first, then what the readers meet less often: long mantissas (the
// 20th digit on is accumulated in extended), large and small exponents (two
// or three scaling steps).
#pragma once

#include <string>
#include <vector>

namespace borvanto::bench {

inline const std::vector<std::string> kTexts = {
    "0.170",
    "106",
    "1.0000",
    "0.025",
    "0.5",
    "105.9888",
    "3.14159265358979",
    "12345678901234567890123",
    "0.000123456789012345678901",
    "6.02214076e23",
    "1.5e-5",
    "2.5e-300",
    "1.7976931348623157e308",
};

}  // namespace borvanto::bench
