// How texts enter a field and leave a result box on every front end, and
// which fields are number fields.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "form/FieldTexts.h"
#include "form/NumberFields.h"
#include "form/Unit1Form.h"

namespace borvanto {
namespace {

// A line feed or a carriage return ends the line, whichever comes first, so "0.170\r2" gives
// "0.170". The NUL row passes explicit lengths because a view made from a plain literal would stop
// at the NUL. Its literal is split before the 5 since "\05" would be read as one octal escape.
TEST(FirstLine, TakesTheTextUpToItsFirstLineBreak) {
    const struct {
        const char* name;
        std::string_view pasted;
        std::string_view taken;
    } cases[] = {
        {"spreadsheet cell", "0.170\n", "0.170"},
        {"spreadsheet cell from Windows", "0.170\r\n", "0.170"},
        {"old Mac line break", "0.170\r2", "0.170"},
        {"two cells of a column", "1\n2", "1"},
        {"no line break", "0.025", "0.025"},
        {"blanks stay, as typed ones would", " 0.1 \t\n", " 0.1 \t"},
        {"empty first line", "\n5", ""},
        {"nothing", "", ""},
        {"a NUL is part of the line",
         std::string_view("0.2\0"
                          "5\n",
                          6),
         std::string_view("0.2\0"
                          "5",
                          5)},
    };
    for (const auto& c : cases) EXPECT_EQ(FirstLine(c.pasted), c.taken) << c.name;
}

// A position on the blank right after a word still finds that word: the number fills 18 to 34, and
// 35 gives it too. With blanks on both sides, as at 2 in "a  b", the word is empty. Line breaks
// separate words as blanks do, and a position past the end acts like the end.
TEST(BlankWordAt, TheWordUnderThePointerWhole) {
    const std::u16string line = u"V(Titrator-min) = 0.526307894677631 Liter für Probe";
    const std::u16string sentence = u"zwischen 8.02ml und 15.62ml HCl benötigt!";
    const struct {
        const char* name;
        std::u16string_view text;
        std::size_t position;
        std::u16string_view word;
    } cases[] = {
        {"inside a number", line, 20, u"0.526307894677631"},
        {"on the number's first character", line, 18, u"0.526307894677631"},
        {"just after the number's last character", line, 35, u"0.526307894677631"},
        {"on the point", line, 19, u"0.526307894677631"},
        {"a word with an umlaut", line, 43, u"für"},
        {"the line's first word", line, 0, u"V(Titrator-min)"},
        {"the line's end", line, line.size(), u"Probe"},
        {"a volume with its unit", sentence, 22, u"15.62ml"},
        {"a negative exponent", u"Mittelwert: -1.5E-5", 16, u"-1.5E-5"},
        {"infinity", u"Standardabweichung: INF", 21, u"INF"},
        {"between two blanks", u"a  b", 2, u""},
        {"a word on the next line", u"1\n22\n3", 3, u"22"},
        {"empty text", u"", 0, u""},
        {"beyond the end", u"12", 9, u"12"},
    };
    for (const auto& c : cases) {
        const TextSpan span = BlankWordAt(c.text, c.position);
        // substr throws if begin lies past the text, so the span has to stay inside it even for
        // position 9 in "12".
        EXPECT_EQ(c.text.substr(span.begin, span.end - span.begin), c.word) << c.name;
    }
}

// Answered from the page layout, not from the test tables: the name fields
// type what the layout gives, every other field holds a number.
TEST(NumberFields, EveryFieldButTheNames) {
    const std::string_view names[] = {"Edit9", "Edit10", "Edit12", "Edit16"};
    int fields = 0;
    for (std::size_t i = 0; i < form::Form1Controls().size(); ++i) {
        const form::ControlDesc& c = form::Form1Controls()[i];
        if (c.cls != form::ControlClass::Edit) {
            // Controls of other classes must answer false as well, because the index runs over the
            // whole layout.
            EXPECT_FALSE(form::IsNumberField(i)) << c.name;
            continue;
        }
        ++fields;
        bool isName = false;
        for (std::string_view name : names) isName = isName || name == c.name;
        EXPECT_EQ(form::IsNumberField(i), !isName) << c.name;
    }
    // Guards against a loop that met too few fields: 4 names and 16 number fields. Adding an edit
    // field to the layout means changing this count, and the name list too if it holds a name.
    EXPECT_EQ(fields, 20);
    EXPECT_TRUE(form::IsNumberField(form::ref::Edit11.Index()));
}

}  // namespace
}  // namespace borvanto
