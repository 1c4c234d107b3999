/*
 * Lays a record's text out for paper and derives the foot, title and creator that go with the
 * print. PrintedLines wraps the text piece by piece, measuring characters through Decode and
 * Columns; PrintedPageCount counts those pieces and PrintedPages joins them, so the two agree for
 * the same text and size. Foot, title and ID come from the first four lines of the record. Pieces
 * and head lines are views, so the text passed in has to outlive them.
 */
#include "form/PrintedRecord.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "Version.h"
#include "form/CalculationRecord.h"
#include "form/Unit1Form.h"

namespace borvanto {

namespace {

// Code points from first to last, both ends included.
struct Range {
    char32_t first;
    char32_t last;
};

// Two columns in a fixed face: the East Asian wide and full-width blocks and
// the pictographs, as terminals count them.
constexpr std::array kWide{
    Range{0x1100, 0x115F},   Range{0x2E80, 0x303E},   Range{0x3041, 0x33FF},
    Range{0x3400, 0x4DBF},   Range{0x4E00, 0x9FFF},   Range{0xA000, 0xA4CF},
    Range{0xAC00, 0xD7A3},   Range{0xF900, 0xFAFF},   Range{0xFE30, 0xFE4F},
    Range{0xFF00, 0xFF60},   Range{0xFFE0, 0xFFE6},   Range{0x1F300, 0x1F64F},
    Range{0x1F900, 0x1F9FF}, Range{0x20000, 0x3FFFD},
};
// None: marks drawn over the character before, joiners, variation selectors.
constexpr std::array kZero{
    Range{0x0300, 0x036F}, Range{0x1AB0, 0x1AFF}, Range{0x1DC0, 0x1DFF}, Range{0x200B, 0x200F},
    Range{0x20D0, 0x20FF}, Range{0xFE00, 0xFE0F}, Range{0xFE20, 0xFE2F},
};

template <std::size_t N>
bool In(const std::array<Range, N>& ranges, char32_t c) {
    return std::any_of(ranges.begin(), ranges.end(),
                       [c](const Range& r) { return c >= r.first && c <= r.last; });
}

std::size_t Columns(char32_t c) {
    // Both tables start at U+0300 or later, so plain Latin text skips the search, as do the single
    // bytes Decode hands back for invalid input. 'A' counts 1, U+0301 counts 0 and U+4E00 counts
    // 2.
    if (c < 0x300) return 1;
    if (In(kZero, c)) return 0;
    return In(kWide, c) ? 2 : 1;
}

// The code point at the start of `text` and its length in bytes; a byte that
// starts no valid sequence is a character of its own.
std::pair<char32_t, std::size_t> Decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 1;
    char32_t c = lead;
    if (lead >= 0xF0 && lead < 0xF8) {
        length = 4;
        c = lead & 0x07U;
    } else if (lead >= 0xE0) {
        length = 3;
        c = lead & 0x0FU;
    } else if (lead >= 0xC0) {
        length = 2;
        c = lead & 0x1FU;
    }
    // An ASCII byte, a continuation byte without a lead and a sequence cut off by the end of the
    // text come back as one byte. The length is at least 1, which keeps PieceLength moving
    // forward.
    if (length == 1 || length > text.size()) return {lead, 1};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0U) != 0x80U) return {lead, 1};
        // Six bits are added per byte: E2 80 93 gives 0x2, then 0x80, then 0x2013.
        c = (c << 6U) | (next & 0x3FU);
    }
    return {c, length};
}

// The bytes of `line` that make its first piece.
std::size_t PieceLength(std::string_view line, std::size_t columns) {
    std::size_t used = 0;
    std::size_t fit = 0;
    while (fit < line.size()) {
        const auto [c, length] = Decode(line.substr(fit));
        const std::size_t wide = Columns(c);
        // Once the line is exactly full, a mark of width 0 still fits and stays with the character
        // it is drawn over. The test on fit lets the first character through whatever its width;
        // without it a two-column character on a one-column page would give an empty piece and
        // Next would not advance.
        if (used + wide > columns && fit > 0) break;
        used += wide;
        fit += length;
    }
    if (fit >= line.size()) return line.size();
    // With 5 columns, "abcde fg" has fit 5, the six bytes searched end in the blank, and "fg" is
    // left for the next piece. "ab cdefg" finds its blank at 2 and gives "ab ". A blank at index 0
    // is no place to cut.
    const std::size_t blank = line.substr(0, fit + 1).rfind(' ');
    return blank != std::string_view::npos && blank > 0 ? blank + 1 : fit;
}

}  // namespace

PrintedLines::PrintedLines(std::string_view text, std::size_t columns)
    : columns_(std::max<std::size_t>(1, columns)) {
    const std::size_t end = text.find('\n');
    rest_ = text.substr(0, end);
    hasAfter_ = end != std::string_view::npos;
    if (hasAfter_) after_ = text.substr(end + 1);
}

std::optional<std::string_view> PrintedLines::Next() {
    if (done_) return std::nullopt;
    const std::size_t length = PieceLength(rest_, columns_);
    const std::string_view piece = rest_.substr(0, length);
    if (length < rest_.size()) {
        rest_.remove_prefix(length);
        return piece;
    }
    // The last line is handed out even when it is empty: an empty text gives one empty piece, and
    // a text ending in a line feed gives an empty piece after it.
    if (!hasAfter_) {
        done_ = true;
        return piece;
    }
    const std::size_t end = after_.find('\n');
    rest_ = after_.substr(0, end);
    hasAfter_ = end != std::string_view::npos;
    after_ = hasAfter_ ? after_.substr(end + 1) : std::string_view();
    return piece;
}

std::size_t PrintedPageCount(std::string_view text, PrintedPageSize size) {
    const std::size_t rows = std::max<std::size_t>(1, size.rows);
    PrintedLines lines(text, size.columns);
    std::size_t count = 0;
    while (lines.Next()) ++count;
    // Rounds up: 121 pieces at 60 rows give (121 + 59) / 60 = 3 pages.
    return std::max<std::size_t>(1, (count + rows - 1) / rows);
}

std::string PrintedPages(std::string_view text, PrintedPageSize size) {
    const std::size_t rows = std::max<std::size_t>(1, size.rows);
    std::string pages;
    pages.reserve(text.size() + text.size() / 16);
    PrintedLines lines(text, size.columns);
    std::size_t count = 0;
    while (auto piece = lines.Next()) {
        // The break goes before a piece, not after it, so the result does not end in an added one.
        // With 2 rows the pieces a, b, c become a, line feed, b, form feed, c.
        if (count > 0) pages += count % rows == 0 ? '\f' : '\n';
        pages += *piece;
        ++count;
    }
    return pages;
}

std::string PrintQuestion(std::size_t pages) {
    return "Das Protokoll umfasst " + std::to_string(pages) + " Seiten. Trotzdem drucken?";
}

namespace {

// The record's lines up to the fifth: the program, the ID, the time, the
// page's caption.
std::vector<std::string_view> HeadLines(std::string_view text) {
    std::vector<std::string_view> head;
    // The first pass pushes a line even for an empty text, and the fourth line ends the search, so
    // a long record is not scanned to its end.
    while (head.size() < 4) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        head.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return head;
}

// Empty when there is no second line or it lacks the label; the callers then leave out the
// separator too.
std::string_view IdOf(const std::vector<std::string_view>& head) {
    if (head.size() < 2 || !head[1].starts_with(kRecordIdLabel)) return {};
    return head[1].substr(kRecordIdLabel.size());
}

}  // namespace

std::string PrintedFoot(std::string_view recordText, std::size_t page, std::size_t pages) {
    const auto head = HeadLines(recordText);
    std::string foot(head.empty() ? std::string_view() : head[0]);
    if (const std::string_view id = IdOf(head); !id.empty()) {
        foot += " · ";
        foot += id;
    }
    if (!foot.empty()) foot += " · ";
    return foot + "Seite " + std::to_string(page) + " von " + std::to_string(pages);
}

std::string RecordIdStated(std::string_view recordText) {
    return std::string(IdOf(HeadLines(recordText)));
}

std::string PrintedTitle(std::string_view recordText) {
    const auto head = HeadLines(recordText);
    // A text of fewer than four lines has no caption here, and the title is the ID alone or empty.
    std::string title(head.size() >= 4 ? head[3] : std::string_view());
    if (const std::string_view id = IdOf(head); !id.empty()) {
        if (!title.empty()) title += " – ";
        title += id;
    }
    return title;
}

std::string PrintedCreator() {
    return std::string(form::Form1Properties().caption) + " " BORVANTO_VERSION;
}

}  // namespace borvanto
