// What every fuzz target does when a property it checks is broken: it says
// which, shows the details it was given, and aborts, which libFuzzer records
// as a crash together with the input that led there.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace borvanto::fuzz {

// The bytes escaped as \xNN, after a label and their count.
inline void PrintBytes(const char* label, const void* data, std::size_t size) {
    std::fprintf(stderr, "%s (%zu bytes): ", label, size);
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) std::fprintf(stderr, "\\x%02x", bytes[i]);
    std::fputc('\n', stderr);
}

// Details are either the text a check was about, shown byte for byte, or a
// function that prints them.
inline void ShowDetails(std::string_view text) {
    PrintBytes("text", text.data(), text.size());
}
template <std::invocable Print>
void ShowDetails(const Print& print) {
    print();
}

[[noreturn]] inline void Fail(const char* what) {
    std::fprintf(stderr, "\nproperty violated: %s\n", what);
    std::abort();
}

template <class Details>
[[noreturn]] void Fail(const char* what, const Details& details) {
    std::fprintf(stderr, "\nproperty violated: %s\n", what);
    ShowDetails(details);
    std::abort();
}

inline void Expect(bool holds, const char* what) {
    if (!holds) Fail(what);
}

template <class Details>
void Expect(bool holds, const char* what, const Details& details) {
    if (!holds) Fail(what, details);
}

}  // namespace borvanto::fuzz
