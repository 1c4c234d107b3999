// A record as it goes on paper: its lines wrapped to a page's width in
// characters of the fixed face and cut into pages of so many lines. The
// desktop prints with this rule and the page lays its print out with it, so
// the number of pages a front end asks about is the number it prints.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace borvanto {

// What a printed page holds in the fixed face: characters on a line, lines
// on a page (the foot not counted). Each front end measures its own.
struct PrintedPageSize {
    std::size_t columns = 1;
    std::size_t rows = 1;
};

// A record of more pages than this asks before it prints.
inline constexpr std::size_t kPagesPrintedUnasked = 100;

// The record's printed lines one after the other, made as they are asked
// for, so that a long record is never held wrapped. A line wider than the
// page is cut after the last blank that still fits (the blank just past the
// width too, since it shows nothing at a line's end), or, with no blank, at
// the last character that fits, at least one character a piece. East Asian
// wide characters take two columns, combining marks none, any other one.
class PrintedLines {
  public:
    PrintedLines(std::string_view text, std::size_t columns);
    // The next piece (a view into the text), or none after the last.
    std::optional<std::string_view> Next();

  private:
    std::string_view rest_;   // what is left of the current line
    std::string_view after_;  // the lines after it, if hasAfter_
    std::size_t columns_;
    bool hasAfter_ = false;
    bool done_ = false;
};

// The number of pages the record fills, at least one.
std::size_t PrintedPageCount(std::string_view text, PrintedPageSize size);

// The record as printed: the pieces of each page joined by line feeds, the
// pages by form feeds.
std::string PrintedPages(std::string_view text, PrintedPageSize size);

// The foot of every printed page, so that each page identifies itself:
// "Qarvel BorVanto v0.1 · BV-20270102-140533-79D5D3 · Seite 2 von 3" (the
// program and version as the record's first line names them, its ID).
std::string PrintedFoot(std::string_view recordText, std::size_t page, std::size_t pages);
// The ID a record's second line states; empty for a text without one.
std::string RecordIdStated(std::string_view recordText);
// The printed document's title: the page's caption and the record's ID.
std::string PrintedTitle(std::string_view recordText);
// The printed document's creator: the program and its version.
std::string PrintedCreator();

inline constexpr const char* kPrintQuestionCaption = "Protokoll drucken";
// "Das Protokoll umfasst 1667 Seiten. Trotzdem drucken?"
std::string PrintQuestion(std::size_t pages);

}  // namespace borvanto
