// How texts enter a single-line field and leave a result box, the same on
// every front end: a field takes a pasted or dropped text up to its first
// line break, as a spreadsheet cell arrives with one, and no more than a
// field may hold; a double-click in a result box takes the blank-separated
// word under the pointer whole, so that "0.526307894677631" or "-1.5E-5"
// reaches the lab journal with every digit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace borvanto {

// The text up to its first line break (CR or LF), or the whole text.
constexpr std::string_view FirstLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

// A range [begin, end) of a text, in its code units.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    friend constexpr bool operator==(const TextSpan&, const TextSpan&) = default;
};

// Blanks part words; every other character belongs to one.
template <class Char>
constexpr bool IsBlank(Char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The blank-separated word at a cursor position of a text (UTF-16 code
// units, as both front ends count them): the word the position is in or
// touches, the one on its right first, as a pointer over a character's right
// half lands after it. Empty, at the position, between two blanks.
constexpr TextSpan BlankWordAt(std::u16string_view text, std::size_t position) {
    if (position > text.size()) position = text.size();
    std::size_t at = position;
    if (at == text.size() || IsBlank(text[at])) {
        if (at == 0 || IsBlank(text[at - 1])) return {position, position};
        --at;
    }
    std::size_t begin = at;
    while (begin > 0 && !IsBlank(text[begin - 1])) --begin;
    std::size_t end = at + 1;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    return {begin, end};
}

// The most characters a field holds after a paste or a drop, counted as both
// front ends count them (UTF-16 code units). A field lays out its whole text
// on every change and every blink of its cursor, so a text of millions
// keeps the window busy for minutes; a longer paste is refused whole, with
// a box that says so, and the field keeps what it held.
inline constexpr std::size_t kFieldLengthLimit = 100000;

// A UTF-8 text's length in UTF-16 code units: one for each character, two
// for one beyond the 16-bit range (a four-byte sequence); the front ends
// hand over valid UTF-8 only.
constexpr std::size_t Utf16Length(std::string_view text) {
    std::size_t length = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) ++length;
        if (byte >= 0xF0) ++length;
    }
    return length;
}

// The box a refused paste shows, captioned as the invalid-value box.
inline std::string TooLongPasteMessage() {
    return "Der Text ist zu lang für das Feld und wurde nicht eingefügt! Ein Feld nimmt "
           "höchstens " +
           std::to_string(kFieldLengthLimit) + " Zeichen auf.";
}

}  // namespace borvanto
