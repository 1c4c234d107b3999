// Measured values as a balance or burette gives them: 20 to 21 with four
// decimals, the same for every run and every benchmark.
#pragma once

#include <cstddef>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace borvanto::bench {

inline std::vector<std::string> MeasuredValues(std::size_t count) {
    std::mt19937_64 random(20240611);
    std::uniform_int_distribution<int> tenThousandths(0, 9999);
    std::vector<std::string> texts;
    texts.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        char text[16];
        std::snprintf(text, sizeof text, "20.%04d", tenThousandths(random));
        texts.emplace_back(text);
    }
    return texts;
}

}  // namespace borvanto::bench
