// "Werte exportieren…": the CSV text a spreadsheet of the user's regional
// settings reads as numbers, and the handler that hands it to the front end
// to save, with its box when the file cannot be written.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "form/MemoryFormView.h"
#include "form/Unit1Handlers.h"
#include "form/ValuesCsv.h"
#include "numbers/DecimalPoint.h"

namespace borvanto {
namespace {

using Items = std::vector<std::string>;

// Each value is quoted and followed by CR LF, the last one too, so an empty list gives an empty
// text. Only a point in the item is exchanged for the symbol: with ',' the item 2.5e3 becomes
// 2,5e3, while 1E-3 has none and stays as it is. Hexadecimal items come out as signed 32-bit
// numbers: $FFFFFFFF is -1, so -$FFFFFFFF is written as 1.
TEST(ValuesCsv, OneQuotedValueALineInTheRegionalConvention) {
    const struct {
        const char* name;
        Items items;
        char symbol;
        std::string csv;
    } cases[] = {
        {"a comma locale: the point becomes a comma",
         {"0.0160377", "3", "4.5"},
         ',',
         "\"0,0160377\"\r\n\"3\"\r\n\"4,5\"\r\n"},
        {"a point locale: the texts as they stand",
         {"0.0160377", "4.5"},
         '.',
         "\"0.0160377\"\r\n\"4.5\"\r\n"},
        {"exponent forms keep their exponent, either marker and sign",
         {"1E-3", "2.5e3", "1.5E+2", "9.43E-5"},
         ',',
         "\"1E-3\"\r\n\"2,5e3\"\r\n\"1,5E+2\"\r\n\"9,43E-5\"\r\n"},
        {"a bare point at either end of the digits", {".5", "5."}, ',', "\",5\"\r\n\"5,\"\r\n"},
        {"leading spaces and a plus sign as typed: the spaces dropped",
         {"  7", "+2.5"},
         ',',
         "\"7\"\r\n\"+2,5\"\r\n"},
        {"hexadecimal integers as their decimal value",
         {"$1A", "0x10", "-$FFFFFFFF"},
         ',',
         "\"26\"\r\n\"16\"\r\n\"1\"\r\n"},
        {"list order kept, repeated values each on their line",
         {"2", "1", "2"},
         '.',
         "\"2\"\r\n\"1\"\r\n\"2\"\r\n"},
        {"an empty list is an empty file", {}, ',', ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ValuesCsv(c.items, c.symbol), c.csv);
    }
}

// Both settings outlive a single test, so they are put back to a point here; TearDown also runs
// after a failed ASSERT, and later tests in the process do not inherit a comma.
class ExportListValues : public ::testing::Test {
  protected:
    void TearDown() override {
        SetDecimalPoint('.');
        TakeRegionalDecimalSymbol('.');
    }
};

// The regional symbol decides, not the point results are written with: a
// volume calculation sets that to a point, and the sheet still reads commas.
TEST_F(ExportListValues, SavesTheCsvOfTheRegionalSymbolUnderItsSuggestedName) {
    const struct {
        const char* name;
        // Differs from the written symbol in the first two cases, so a handler that used the wrong
        // one would fail: regional ',' with written '.' must turn 0.170 into 0,170.
        char regional;
        char written;  // the process-wide decimal point
        Items items;
        // Suggested file name and complete CSV text of each save; empty means that no save took
        // place, not that an empty file was saved.
        std::vector<std::pair<std::string, std::string>> saved;
    } cases[] = {
        {"comma regional settings after a volume calculation",
         ',',
         '.',
         {"0.170", "1E-3"},
         {{"Messwerte.csv", "\"0,170\"\r\n\"1E-3\"\r\n"}}},
        {"point regional settings while results are written with a comma",
         '.',
         ',',
         {"0.170"},
         {{"Messwerte.csv", "\"0.170\"\r\n"}}},
        {"an empty list saves nothing", ',', ',', {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TakeRegionalDecimalSymbol(c.regional);
        SetDecimalPoint(c.written);
        // A new view for each case, so saves and boxes of an earlier case cannot count in this
        // one.
        MemoryFormView view;
        view.list.items = c.items;
        EXPECT_EQ(handlers::CanExportListValues(view), !c.items.empty());
        // Called even where CanExportListValues is false: the handler itself must save nothing for
        // an empty list.
        handlers::ExportListValues(view);
        EXPECT_EQ(view.saved, c.saved);
        EXPECT_TRUE(view.boxes.empty());
        EXPECT_EQ(view.list.items, c.items);
    }
}

TEST_F(ExportListValues, AFileNotWrittenIsSaidInABoxAndTheListStays) {
    MemoryFormView view;
    view.list.items = {"1", "2"};
    // Selection and field are filled as well, so that a handler resetting either on failure is
    // noticed below.
    view.list.selected = 1;
    view.list.field = "3";
    // The path and the reason given here must both reappear in the box text.
    view.saveFails = SaveFailure{"/nirgends/Messwerte.csv", "Keine Berechtigung"};
    handlers::ExportListValues(view);
    // ASSERT rather than EXPECT, since boxes[0] is read next and must exist.
    ASSERT_EQ(view.boxes.size(), 1u);
    EXPECT_EQ(view.boxes[0],
              (ShownBox{"Werte exportieren",
                        "Die Datei „/nirgends/Messwerte.csv“ konnte nicht geschrieben werden:\n"
                        "Keine Berechtigung\n\nDie Werte stehen weiter in der Liste.",
                        BoxIcon::Stop}));
    EXPECT_EQ(view.list.items, (Items{"1", "2"}));
    EXPECT_EQ(view.list.selected, 1);
    EXPECT_EQ(view.list.field, "3");
}

}  // namespace
}  // namespace borvanto
