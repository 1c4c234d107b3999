// A record as it goes on paper: its lines cut to the page's width and its
// pages counted.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "form/PrintedRecord.h"

namespace borvanto {
namespace {

std::vector<std::string> Pieces(std::string_view text, std::size_t columns) {
    std::vector<std::string> pieces;
    PrintedLines lines(text, columns);
    while (auto piece = lines.Next()) pieces.emplace_back(*piece);
    return pieces;
}

TEST(PrintedLinesTest, CutsEachLineToThePageWidth) {
    const struct {
        const char* name;
        std::string text;
        std::size_t columns;
        std::vector<std::string> pieces;
    } cases[] = {
        {"a line that fits stays whole",
         "Masse m(min) = 0.170 Gramm",
         40,
         {"Masse m(min) = 0.170 Gramm"}},
        {"a line exactly as wide as the page", "abcd", 4, {"abcd"}},
        {"empty lines are lines", "a\n\nb", 4, {"a", "", "b"}},
        {"cut after the last blank that fits", "aaa bbb ccc", 9, {"aaa bbb ", "ccc"}},
        {"the blank just past the width ends the piece", "aaaa bbbb", 4, {"aaaa ", "bbbb"}},
        {"without a blank, cut at the width", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"a leading blank is no place to cut", " abcdefg", 4, {" abc", "defg"}},
        {"umlauts are one character each", "äöüÄÖÜß", 3, {"äöü", "ÄÖÜ", "ß"}},
        {"wide characters take two columns", "漢字漢字", 5, {"漢字", "漢字"}},
        {"a wide character alone is wider than the page", "漢a", 1, {"漢", "a"}},
        {"a combining mark stays with its letter",
         "e\u0301e\u0301e\u0301",
         2,
         {"e\u0301e\u0301", "e\u0301"}},
        {"a stray byte is one character", "\xff\xfe\xfd", 2, {"\xff\xfe", "\xfd"}},
        {"a cut sequence is one character a byte", "a\xc3", 1, {"a", "\xc3"}},
        {"no width is one column", "abc", 0, {"a", "b", "c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Pieces(c.text, c.columns), c.pieces);
    }
}

// Whatever is cut, the pieces of a line joined give the line back.
TEST(PrintedLinesTest, PiecesJoinedGiveTheLineBack) {
    const std::string line =
        "Name = Natriumcarbonat-Decahydrat  aus der Charge 2026-11-07, Lieferant Chemikalienhandel "
        "Musterstadt  Regal 4  Fach 12 — gewogen von Müller";
    for (std::size_t columns = 1; columns <= line.size() + 1; ++columns) {
        std::string joined;
        for (const std::string& piece : Pieces(line, columns)) joined += piece;
        EXPECT_EQ(joined, line) << columns << " columns";
    }
}

TEST(PrintedPagesTest, CountsThePagesTheLinesFill) {
    const auto lines = [](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += (i ? "\n" : "") + std::to_string(i);
        return text;
    };
    const struct {
        const char* name;
        std::string text;
        PrintedPageSize size;
        std::size_t pages;
    } cases[] = {
        {"an empty record is one page", "", {80, 60}, 1},
        {"a full page", lines(60), {80, 60}, 1},
        {"one line more starts a page", lines(61), {80, 60}, 2},
        {"wrapped pieces fill the page too", "aaaaaaaaa\nbbbbbbbbb", {3, 5}, 2},
        {"a hundred thousand values", lines(100'000), {88, 60}, 1667},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintedPageCount(c.text, c.size), c.pages);
    }
}

TEST(PrintedPagesTest, JoinsLinesByLineFeedsAndPagesByFormFeeds) {
    EXPECT_EQ(PrintedPages("1\n2\n3\n4\n5", {10, 2}), "1\n2\f3\n4\f5");
    EXPECT_EQ(PrintedPages("abcdef\ng", {4, 2}), "abcd\nef\fg");
    EXPECT_EQ(PrintedPages("", {4, 2}), "");
}

}  // namespace
}  // namespace borvanto
