// The floating-point settings are established at every calculation entry and
// at the list editor's, not trusted: outside code that lowers the precision,
// changes the rounding or leaves a flag set between calculations changes no
// digit and no verdict.
#include <gtest/gtest.h>

#include <cfenv>

#include "CalcTestSupport.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/ListEditor.h"
#include "form/MemoryListEditorView.h"
#include "numbers/CheckedOps.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Writers.h"

namespace borvanto {
namespace {

#if defined(__x86_64__) || defined(__i386__)
constexpr bool kX87 = !BORVANTO_EXTENDED_SOFTWARE;

// What a library or plug-in might leave behind in the x87 control word.
void SetControlWord(unsigned short control) {
    asm volatile("fldcw %0" : : "m"(control));
}
constexpr unsigned short kDoublePrecision = 0x027F;    // 53-bit significands
constexpr unsigned short kTruncation = 0x0F7F;         // round toward zero
constexpr unsigned short kSinglePrecisionUp = 0x087F;  // 24 bits, round up

// Everything the three calculations print for inputs whose digits depend on
// the precision and on the rounding: a sum that loses its ones in 53 bits,
// ties of the rounding to decimals.
std::vector<std::string> AllLines() {
    SetDecimalPoint('.');
    std::vector<std::string> lines;
    const auto sink = [&](const std::string& line) { lines.push_back(line); };
    CalculateDeviation(
        {"10000000000000000", "1", "1", "1", "1", "-10000000000000000", "0.1", "0.2"}, sink);
    CalculateVolume(
        {"0.170", "0.300", "0.5", "106", "0.1", "1.0000", "0.100", "0.025", "Na2CO3", "HCl"}, sink);
    CalculateMass({"Na2CO3", "0.1", "106", "0.02", "0.1", "1", "0.5", "0.02"}, sink);
    return lines;
}

class FloatSettingsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetFloatingPoint(); }
    void TearDown() override { ResetFloatingPoint(); }
};

TEST_F(FloatSettingsTest, ChangedControlWordChangesNoDigit) {
    const std::vector<std::string> expected = AllLines();
    const struct {
        const char* name;
        unsigned short control;
    } cases[] = {
        {"53-bit precision", kDoublePrecision},
        {"truncation", kTruncation},
        {"24-bit precision, rounding up", kSinglePrecisionUp},
    };
    for (const auto& c : cases) {
        SetControlWord(c.control);
        EXPECT_EQ(AllLines(), expected) << c.name;
    }
}

// Without the entry's check these settings do change results: the test above
// is not vacuous.
TEST_F(FloatSettingsTest, TheChangedSettingsWouldChangeResults) {
    if (!kX87) GTEST_SKIP() << "the software implementation reads no processor state";
    SetControlWord(kDoublePrecision);
    EXPECT_EQ(Add(1, 0x1p-60), 1);
    SetControlWord(kTruncation);
    EXPECT_EQ(RoundHalfEven(3.5), 3);
    EnsureFloatSettings();
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_NE(Add(1, 0x1p-60), 1);
}

// Rounded upward, 1e-400 would become the smallest double above 0 and pass
// the validity test; Enter and a pasted column refuse it whatever the control
// word was.
TEST_F(FloatSettingsTest, ListEditorTestsValuesUnderItsOwnSettings) {
    const struct {
        const char* name;
        void (*edit)(MemoryListEditorView& view, ListEditState& state);
    } cases[] = {
        {"Enter",
         [](MemoryListEditorView& view, ListEditState& state) {
             view.field = "1e-400";
             ListEnter(view, state);
         }},
        {"pasted column", [](MemoryListEditorView& view,
                             ListEditState& state) { ListPasteColumn(view, state, "1e-400\n2"); }},
    };
    for (const auto& c : cases) {
        MemoryListEditorView view;
        ListEditState state;
        SetControlWord(kSinglePrecisionUp);
        c.edit(view, state);
        EXPECT_TRUE(view.items.empty()) << c.name;
        EXPECT_TRUE(view.warning) << c.name;
    }
}

// A flag raised by code outside the checked operations is not reported by the
// next one.
TEST_F(FloatSettingsTest, FlagLeftByOutsideCodeIsNotReported) {
    const std::vector<std::string> expected = AllLines();
    for (int flag : {FE_INVALID, FE_DIVBYZERO, FE_OVERFLOW}) {
        std::feraiseexcept(flag);
        // The x87 status word too, not only the SSE one.
        asm volatile("fldz\n\tfld1\n\tfdivp\n\tfstp %%st(0)" ::: "st");
        EXPECT_EQ(FormatNumber(Add(1, 2)), "3") << flag;
        std::feraiseexcept(flag);
        EXPECT_EQ(AllLines(), expected) << flag;
    }
}
#endif

}  // namespace
}  // namespace borvanto
