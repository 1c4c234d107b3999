// A number copied from a spreadsheet with a decimal comma, pasted while the
// regional symbol is a comma: the rule itself, then a paste into the fields
// and onto the list through the handlers both front ends call.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "form/DecimalComma.h"
#include "form/FieldTexts.h"
#include "form/MemoryFormView.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"

namespace borvanto {
namespace {

// Both tables share this row type, and each row is checked twice: IsCommaNumber gives the verdict
// and CommaAsPoint gives the text. In the second table the two texts must be equal, which shows
// that a refused text comes back unchanged.
struct RuleCase {
    const char* name;
    std::string_view pasted;
    std::string_view entered;  // the same text where the rule does not fit
};

// Each row has one comma, no point, a digit on at least one side and blanks only at the ends. Only
// the comma changes: "-1,5E-3" becomes "-1.5E-3", with sign and exponent untouched. The rows also
// feed the reader test below, so a new one must be a real once its outer spaces and tabs are gone.
const RuleCase kConverted[] = {
    {"a cell of a German sheet", "0,1523", "0.1523"},
    {"a sign and an exponent", "-1,5E-3", "-1.5E-3"},
    {"a cell's blanks around it, kept", " 0,170 ", " 0.170 "},
    {"a tab before it", "\t0,170", "\t0.170"},
    {"a plus sign and a signed exponent", "+1,5e+3", "+1.5e+3"},
    {"no digit before the comma", ",5", ".5"},
    {"no digit after it", "5,", "5."},
    {"a sign before the comma", "-,5", "-.5"},
    {"many digits", "123456789012345678901234567890,5", "123456789012345678901234567890.5"},
};

// These are near misses, each breaking one condition of the rule. A false verdict does not mean
// "no number": "15" and "0.1523" are numbers without a comma to change. "1.234,5" and "1,234,5"
// stay because a separator for thousands can't be told from a decimal one by replacing a single
// character.
const RuleCase kAsItStands[] = {
    {"a point already", "0.1523", "0.1523"},
    {"a point and a comma", "1.234,5", "1.234,5"},
    {"a comma and a point", "1,234.5", "1,234.5"},
    {"two commas", "1,234,5", "1,234,5"},
    {"a blank as thousands separator", "1 234,5", "1 234,5"},
    {"a no-break space as thousands separator", "1\u00a0234,5", "1\u00a0234,5"},
    {"an apostrophe as thousands separator", "1'234,5", "1'234,5"},
    {"an exponent without digits", "1,5e", "1,5e"},
    {"a comma alone", ",", ","},
    {"a sign and a comma alone", "-,", "-,"},
    {"a hexadecimal number", "$1,5", "$1,5"},
    {"a letter after it", "1,5x", "1,5x"},
    {"a unit after it", "1,5 kg", "1,5 kg"},
    {"a blank after the sign", "- 1,5", "- 1,5"},
    {"an integer", "15", "15"},
    {"a word", "Na2CO3", "Na2CO3"},
    {"empty", "", ""},
};

TEST(DecimalComma, ConvertsANumberWithOneComma) {
    for (const RuleCase& c : kConverted) {
        EXPECT_TRUE(IsCommaNumber(c.pasted)) << c.name;
        EXPECT_EQ(CommaAsPoint(c.pasted), c.entered) << c.name;
    }
}

TEST(DecimalComma, LeavesAnyOtherTextAsItStands) {
    for (const RuleCase& c : kAsItStands) {
        EXPECT_FALSE(IsCommaNumber(c.pasted)) << c.name;
        EXPECT_EQ(CommaAsPoint(c.pasted), c.entered) << c.name;
    }
}

// The rule promises a text the readers take: without its blanks, every
// converted text is a real the strict reader accepts.
TEST(DecimalComma, EveryConvertedTextIsANumberForTheReaders) {
    for (const RuleCase& c : kConverted) {
        // Trimming moves the ends of this view only, so the table keeps its blanks for the other
        // tests.
        std::string_view entered = c.entered;
        // The test for empty comes first because front() and back() are undefined on an empty
        // view. " 0.170 " is read as "0.170".
        while (!entered.empty() && (entered.front() == ' ' || entered.front() == '\t'))
            entered.remove_prefix(1);
        while (!entered.empty() && (entered.back() == ' ' || entered.back() == '\t'))
            entered.remove_suffix(1);
        EXPECT_TRUE(IsFloatText(entered)) << c.name;
    }
}

// The list state and the regional symbol outlive a single test, so both are set before each test
// and put back after it. The view is a member and therefore new for each test, but the rows of one
// test share it.
class PastedComma : public ::testing::Test {
  protected:
    void SetUp() override {
        handlers::ListState() = {};
        ResetFloatingPoint();
        TakeRegionalDecimalSymbol(',');
    }
    void TearDown() override {
        handlers::ListState() = {};
        // Tests outside this fixture run in the same process, and a comma left here would change
        // how they treat pasted text.
        TakeRegionalDecimalSymbol('.');
    }

    MemoryFormView view;
};

const std::size_t kMass = form::ref::Edit1.Index();
// Looks a control up by its name and gives its index in the layout table, the same kind of index
// the handlers take for a field. The loop ends only at a match, so the name must be one the layout
// has.
std::size_t ControlIndex(std::string_view name) {
    std::size_t i = 0;
    while (form::Form1Controls()[i].name != name) ++i;
    return i;
}

const std::size_t kName = ControlIndex("Edit9");  // "Name =" of the titrand
// This field has two behaviours: a single line is returned for insertion like a number field's,
// while a column goes onto the list instead.
const std::size_t kListField = form::ref::Edit11.Index();

TEST_F(PastedComma, IntoTheFields) {
    struct Case {
        const char* name;
        char symbol;  // the regional decimal symbol
        std::size_t field;
        std::string_view pasted;
        std::string_view inserted;
    };
    const Case cases[] = {
        {"a number field takes the point", ',', kMass, "0,1523", "0.1523"},
        {"the cell's line break is cut first", ',', kMass, "0,1523\r\n", "0.1523"},
        {"the cell's blanks stay, as with a point", ',', kMass, " 0,170 ", " 0.170 "},
        {"the list's field is a number field", ',', kListField, "-1,5E-3", "-1.5E-3"},
        {"two commas stay", ',', kMass, "1,234,5", "1,234,5"},
        {"a point and a comma stay", ',', kMass, "1.234,5", "1.234,5"},
        {"a name field takes the comma", ',', kName, "0,5", "0,5"},
        {"under a decimal point a comma stays", '.', kMass, "0,1523", "0,1523"},
    };
    for (const Case& c : cases) {
        // Set for each row, since the last one needs a point. That row shows that the symbol
        // decides: the same "0,1523" that the first row converts stays as it is.
        TakeRegionalDecimalSymbol(c.symbol);
        // The result is an optional, and an empty one equals no text, so a refused paste would
        // fail here too.
        EXPECT_EQ(handlers::PasteIntoField(view, c.field, c.pasted), c.inserted) << c.name;
    }
    // The rows share one view, so this single check after the loop covers all of them.
    EXPECT_TRUE(view.boxes.empty());
}

// The volume calculation writes its results with a point and sets the
// process-wide separator to one; the regional symbol is still a comma.
TEST_F(PastedComma, AfterAVolumeCalculation) {
    handlers::Button1Click(view);
    // Without this the last check would prove little: it has to run while the separator is a point
    // and the regional symbol a comma. If the paste went by the separator, "0,1523" would stay as
    // in the decimal point row above.
    ASSERT_EQ(DecimalPoint(), '.');
    EXPECT_EQ(handlers::PasteIntoField(view, kMass, "0,1523"), "0.1523");
}

TEST_F(PastedComma, OntoTheList) {
    using Items = std::vector<std::string>;
    struct Case {
        const char* name;
        char symbol;
        std::string_view column;
        Items items;        // the list afterwards
        std::string field;  // the refused line shown, or empty
    };
    // A column is taken whole or not at all. With "0,5\n-1,5\n" the first line would do, but the
    // second is refused, so the list stays empty and the field shows "-1.5", already converted. A
    // line the rule leaves alone is shown as pasted, such as "1,234,5".
    const Case cases[] = {
        {"a German column, line by line",
         ',',
         "0,1523\r\n0,170\r\n1,5E-3\r\n",
         {"0.1523", "0.170", "1.5E-3"},
         ""},
        {"a cell's blanks and tabs around each line",
         ',',
         " 0,1523\t\n\t0,170 \n",
         {"0.1523", "0.170"},
         ""},
        {"points and commas mixed, each line on its own", ',', "0.5\n0,25\n", {"0.5", "0.25"}, ""},
        {"a single value", ',', "0,5", {"0.5"}, ""},
        {"one line with two commas refuses the column", ',', "0,5\n1,234,5\n0,25\n", {}, "1,234,5"},
        {"a converted line still refused as a typed one", ',', "0,5\n-1,5\n", {}, "-1.5"},
        {"under a decimal point the comma refuses the column", '.', "0,5\n0,25\n", {}, "0,5"},
    };
    for (const Case& c : cases) {
        TakeRegionalDecimalSymbol(c.symbol);
        // The rows share the view, so items or a refused line from the row before would otherwise
        // count as this row's result.
        view.list.Clear();
        view.list.SetField("");
        handlers::PasteOntoList(view, c.column);
        Items items;
        for (int i = 0; i < view.list.Count(); ++i) items.push_back(view.list.Item(i));
        EXPECT_EQ(items, c.items) << c.name;
        EXPECT_EQ(view.list.Field(), c.field) << c.name;
        // The warning must be on exactly when a refused line is shown, so an empty expected field
        // also means no warning.
        EXPECT_EQ(view.list.warning, !c.field.empty()) << c.name;
    }
}

TEST_F(PastedComma, AColumnIntoTheListsField) {
    // Nothing is left to insert because both lines went onto the list. The closing line break adds
    // no third item, and Item counts from 0, so Item(1) is the second line.
    EXPECT_EQ(handlers::PasteIntoField(view, kListField, "0,5\n0,25\n"), std::nullopt);
    EXPECT_EQ(view.list.Count(), 2);
    EXPECT_EQ(view.list.Item(1), "0.25");
}

std::string Repeated(std::string_view text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i) repeated += text;
    return repeated;
}

// A paste that would make a field longer than it may hold is refused with a
// box and leaves nothing to insert; up to the limit it goes in whole.
TEST(PasteLength, RefusedBeyondTheLimit) {
    const std::size_t limit = kFieldLengthLimit;
    const ShownBox refused{"Fehler!", TooLongPasteMessage(), BoxIcon::Stop};
    struct Case {
        const char* name;
        std::size_t field;
        std::string pasted;
        std::size_t kept;
        bool inserted;
    };
    // Kept text and the pasted first line are added: limit - 9 plus 10 is one too many, limit - 10
    // plus 10 just fits. Lengths count UTF-16 units, not bytes. The four-byte character counts as
    // two, which brings its row to limit + 1, while the two-byte one counts as one and reaches the
    // limit exactly.
    const Case cases[] = {
        {"exactly the limit", kMass, std::string(limit, '1'), 0, true},
        {"one beyond", kMass, std::string(limit + 1, '1'), 0, false},
        {"the field's kept text counts", kMass, std::string(limit - 9, '1'), 10, false},
        {"up to the limit with the kept text", kMass, std::string(limit - 10, '1'), 10, true},
        {"a kept text beyond the limit itself", kMass, "1", limit + 5, false},
        {"a name field too", kName, std::string(limit + 1, 'a'), 0, false},
        {"only the first line counts", kMass, "1\n" + std::string(limit, '1'), limit - 1, true},
        {"a character beyond 16 bits counts twice", kName,
         std::string(limit / 2, 'a') + std::string(limit / 4, 'b') + "\xF0\x9F\x98\x80",
         limit / 4 - 1, false},
        {"a two-byte character counts once", kName, "\xC3\xA4", limit - 1, true},
        {"a column into the list's field is no field's text", kListField, Repeated("0.5\n", limit),
         0, false},
    };
    for (const Case& c : cases) {
        // A new view and an empty list state for each row, so the boxes and the item count below
        // belong to that row alone.
        MemoryFormView view;
        handlers::ListState() = {};
        const auto inserted = handlers::PasteIntoField(view, c.field, c.pasted, c.kept);
        EXPECT_EQ(inserted.has_value(), c.inserted) << c.name;
        const bool column = c.field == kListField;
        // No insertion has two meanings: a column that went onto the list, without a box, or a
        // refusal, with exactly one. A kListField row is taken to be a column of limit lines.
        if (c.inserted || column) {
            EXPECT_TRUE(view.boxes.empty()) << c.name;
        } else {
            EXPECT_EQ(view.boxes, std::vector<ShownBox>{refused}) << c.name;
        }
        if (column) {
            EXPECT_EQ(view.list.Count(), static_cast<int>(limit)) << c.name;
        }
    }
    // No fixture cleans up here, and the last row has just pasted a long column.
    handlers::ListState() = {};
}

TEST(PasteLength, TheBoxNamesTheLimit) {
    // The test above compares the box with TooLongPasteMessage() itself, so only this literal pins
    // the wording and the figure.
    EXPECT_EQ(TooLongPasteMessage(),
              "Der Text ist zu lang für das Feld und wurde nicht eingefügt! Ein Feld nimmt "
              "höchstens 100000 Zeichen auf.");
}

}  // namespace
}  // namespace borvanto
