// A record as it goes on paper: its lines cut to the page's width, its pages
// counted, and "Drucken…" asking before a record of many pages, through the
// handler as both front ends run it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Version.h"
#include "form/MemoryFormView.h"
#include "form/PrintedRecord.h"
#include "form/RunHandler.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

namespace ref = form::ref;

// The loop ends on an absent piece, not on an empty one, so an empty line is kept: "a\n\nb" gives
// "a", "" and "b".
std::vector<std::string> Pieces(std::string_view text, std::size_t columns) {
    std::vector<std::string> pieces;
    PrintedLines lines(text, columns);
    while (auto piece = lines.Next()) pieces.emplace_back(*piece);
    return pieces;
}

TEST(PrintedLinesTest, CutsEachLineToThePageWidth) {
    // At 9 columns "aaa bbb c" would fit, but the cut goes back to the last blank: "aaa bbb " and
    // "ccc". At 4 columns the blank of "aaaa bbbb" is the fifth character and still stays with the
    // first piece, so a piece may pass the width by that blank. A piece also holds at least one
    // character, even one wider than the page; otherwise "漢a" at 1 column would never get past its
    // first character.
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
    // Double blanks, a dash of three bytes and an umlaut of two are in the line, so a lost blank
    // or a character cut in its middle would show in the joined text.
    const std::string line =
        "Name = Natriumcarbonat-Decahydrat  aus der Charge 2026-11-07, Lieferant Chemikalienhandel "
        "Musterstadt  Regal 4  Fach 12 — gewogen von Müller";
    // The line has more bytes than columns, so the last widths are sure to cover it whole, and the
    // loop meets both cut and uncut lines.
    for (std::size_t columns = 1; columns <= line.size() + 1; ++columns) {
        std::string joined;
        for (const std::string& piece : Pieces(line, columns)) joined += piece;
        EXPECT_EQ(joined, line) << columns << " columns";
    }
}

TEST(PrintedPagesTest, CountsThePagesTheLinesFill) {
    // Gives n numbered lines with no line feed after the last, as a closing line feed could count
    // as one more, empty line.
    const auto lines = [](std::size_t n) {
        std::string text;
        for (std::size_t i = 0; i < n; ++i) text += (i ? "\n" : "") + std::to_string(i);
        return text;
    };
    // Nine letters at 3 columns are three pieces, so two such lines fill six rows, and pages of 5
    // rows make that two. 100,000 lines on 60 rows are 1666 full pages and one begun, hence 1667.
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
    // A form feed stands between two pages only, never after the last, and it takes the place of
    // the line feed there.
    EXPECT_EQ(PrintedPages("1\n2\n3\n4\n5", {10, 2}), "1\n2\f3\n4\f5");
    // "abcdef" is cut into "abcd" and "ef", which fill the two rows of the first page, so "g"
    // starts the second.
    EXPECT_EQ(PrintedPages("abcdef\ng", {4, 2}), "abcd\nef\fg");
    EXPECT_EQ(PrintedPages("", {4, 2}), "");
}

// Each printed page names the program, its version and the record's ID; the
// document's title is the page's caption and the ID.
TEST(PrintedFootTest, NamesTheRecordOnEveryPage) {
    // The foot is taken from the first two lines and the title from the fourth and the ID, so the
    // order of these lines matters. The program's name and version in the foot are the record's
    // own.
    const std::string record =
        "Qarvel BorVanto v0.1\nProtokoll-ID: BV-20270102-140533-79D5D3\n"
        "Berechnet am 2027-01-02 14:05:33 +01:00\nVolumenberechnung einer Titration\nRechenweg:";
    const struct {
        // Without an ID there is no title, and the foot keeps just the first line and the page. An
        // empty text leaves only the page. Carriage returns before the line feeds must not get
        // into the foot or the title.
        const char* name;
        std::string text;
        std::size_t page;
        std::size_t pages;
        std::string foot;
        std::string title;
    } cases[] = {
        {"a record's first page", record, 1, 3,
         "Qarvel BorVanto v0.1 · BV-20270102-140533-79D5D3 · Seite 1 von 3",
         "Volumenberechnung einer Titration – BV-20270102-140533-79D5D3"},
        {"its last page", record, 3, 3,
         "Qarvel BorVanto v0.1 · BV-20270102-140533-79D5D3 · Seite 3 von 3",
         "Volumenberechnung einer Titration – BV-20270102-140533-79D5D3"},
        {"with CR LF line ends",
         "Qarvel BorVanto v0.1\r\nProtokoll-ID: BV-1\r\nBerechnet am\r\nStandardabweichung\r\n", 2,
         2, "Qarvel BorVanto v0.1 · BV-1 · Seite 2 von 2", "Standardabweichung – BV-1"},
        {"a text without an ID", "Notiz\nzweite Zeile", 1, 1, "Notiz · Seite 1 von 1", ""},
        {"an empty text", "", 1, 1, "Seite 1 von 1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PrintedFoot(c.text, c.page, c.pages), c.foot);
        EXPECT_EQ(PrintedTitle(c.text), c.title);
    }
    // Unlike the foot, the creator names the version that prints, not the one the record was made
    // with.
    EXPECT_EQ(PrintedCreator(), "Qarvel BorVanto " BORVANTO_VERSION);
}

// The handlers keep their records outside the view, so a new MemoryFormView alone would not start
// from nothing; they are forgotten before and after each test.
class PrintQuestionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        handlers::ForgetRecords();
        ResetFloatingPoint();
    }
    void TearDown() override { handlers::ForgetRecords(); }

    // The list page calculated over `values` values, on pages of `rows`
    // lines wide enough that no line of the record wraps: a printed line is
    // a line of the record.
    static MemoryFormView ListCalculated(std::size_t values, std::size_t rows) {
        // The list page has to be the one shown, as ActiveRecordText answers for the page the view
        // is on.
        MemoryFormView view;
        view.Show(ref::TabSheet2);
        for (std::size_t i = 0; i < values; ++i) view.list.items.push_back("0.17");
        RunHandler([&] { handlers::Button5Click(view); }, [](const std::string&) {});
        // With one row a page, the number of pages is the number of the record's lines.
        view.pageSize = {200, rows};
        return view;
    }
};

// Few pages print at once; more than a hundred ask first, with the count,
// and print only on "Ja".
TEST_F(PrintQuestionTest, AsksBeforeARecordOfManyPages) {
    const struct {
        const char* name;
        std::size_t values;
        std::size_t rows;
        bool asked;
        bool answer;
        bool printed;
    } cases[] = {
        {"a few pages print without a question", 200, 60, false, false, true},
        {"many pages answered Ja print", 200, 1, true, true, true},
        {"many pages answered Nein print nothing", 200, 1, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        handlers::ForgetRecords();
        MemoryFormView view = ListCalculated(c.values, c.rows);
        // Read before printing, so that the printed text is compared with the record as it stood
        // when the user chose the command.
        const std::string record = *handlers::ActiveRecordText(view);
        handlers::Drucken1Click(view);
        // Stops the test if the count is wrong, since the first question is read below.
        ASSERT_EQ(view.questions.size(), c.asked ? 1U : 0U);
        if (c.asked) {
            // A page a line: the question names the record's number of lines.
            const auto lines = std::count(record.begin(), record.end(), '\n') + 1;
            EXPECT_EQ(view.questions[0].first, "Protokoll drucken");
            EXPECT_EQ(view.questions[0].second, "Das Protokoll umfasst " + std::to_string(lines) +
                                                    " Seiten. Trotzdem drucken?");
            // The handler returns with the question still open; it is the answer that prints.
            EXPECT_TRUE(view.printed.empty()) << "printed before the answer";
            view.Answer(c.answer);
        }
        EXPECT_EQ(view.printed,
                  c.printed ? std::vector<std::string>{record} : std::vector<std::string>{});
    }
}

// The border: a hundred pages print unasked, a hundred and one ask.
TEST_F(PrintQuestionTest, AsksAboveAHundredPages) {
    // Each value more is a line more.
    MemoryFormView view = ListCalculated(2, 1);
    // Two values are the fewest that give a mean and a deviation. With fewer the result is a
    // single line, and the count of lines would not grow evenly from there.
    const std::string record = *handlers::ActiveRecordText(view);
    const auto lines = static_cast<std::size_t>(std::count(record.begin(), record.end(), '\n') + 1);
    for (const std::size_t pages : {std::size_t{100}, std::size_t{101}}) {
        SCOPED_TRACE(pages);
        handlers::ForgetRecords();
        // A record of two values has `lines` lines and each further value adds one. If two values
        // gave 20 lines, 100 pages would take 100 - 20 + 2 = 82 values. The subtraction is
        // unsigned, so the record of two values must not be longer than 100 lines.
        view = ListCalculated(pages - lines + 2, 1);
        handlers::Drucken1Click(view);
        EXPECT_EQ(view.questions.size(), pages > 100 ? 1U : 0U);
        EXPECT_EQ(view.printed.size(), pages > 100 ? 0U : 1U);
    }
}

}  // namespace
}  // namespace borvanto
