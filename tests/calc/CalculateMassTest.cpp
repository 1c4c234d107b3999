#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "calc/CalculateMass.h"
#include "numbers/DecimalPoint.h"

namespace borvanto {
namespace {

using testing::Outcome;
using Lines = std::vector<std::string>;
using testing::MassDefaults;

MassFields Typical() {
    return {.titrandName = "Na2CO3",
            .totalVolume = "0.1",
            .molarMass = "106",
            .sampleVolume = "0.02",
            .titratorConcentration = "0.1",
            .titer = "1",
            .amountRatio = "0.5",
            .titratorVolume = "0.02"};
}

Outcome RunMass(const MassFields& f) {
    return testing::Run(f, CalculateMass);
}

class CalculateMassTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFloatingPoint();
        SetDecimalPoint('.');
    }
};

TEST_F(CalculateMassTest, CompleteRuns) {
    MassFields noName = Typical();
    noName.titrandName = "";
    // The total volume does not enter the sample's concentration.
    MassFields largerTotal = Typical();
    largerTotal.totalVolume = "0.5";
    const struct {
        const char* name;
        MassFields fields;
        char point;
        Lines lines;
    } cases[] = {
        // m = 3ffe:87ae147ae147ae14 in extended, and m × 10^7 lies just below
        // 5.3 × 10^6: only rounding to nearest shows 530mg rather than
        // 529.9999mg.
        {"typical, m just below 0.53",
         Typical(),
         '.',
         {"n(Titrand) = 0.001 Mol", "c(Titrand) = 0.05 Mol / Liter",
          "Gesamt m(Titrand) = 0.53 Gramm ", "---", "Es ergibt sich eine Masse von 530mg Na2CO3"}},
        {"typical, decimal comma",
         Typical(),
         ',',
         {"n(Titrand) = 0,001 Mol", "c(Titrand) = 0,05 Mol / Liter",
          "Gesamt m(Titrand) = 0,53 Gramm ", "---", "Es ergibt sich eine Masse von 530mg Na2CO3"}},
        {"defaults",
         MassDefaults(),
         '.',
         {"n(Titrand) = 0.00075 Mol", "c(Titrand) = 0.03 Mol / Liter",
          "Gesamt m(Titrand) = 0.318 Gramm ", "---", "Es ergibt sich eine Masse von 318mg Na2CO3"}},
        {"no substance name",
         noName,
         '.',
         {"n(Titrand) = 0.001 Mol", "c(Titrand) = 0.05 Mol / Liter",
          "Gesamt m(Titrand) = 0.53 Gramm ", "---", "Es ergibt sich eine Masse von 530mg "}},
        {"larger total volume",
         largerTotal,
         '.',
         {"n(Titrand) = 0.001 Mol", "c(Titrand) = 0.05 Mol / Liter",
          "Gesamt m(Titrand) = 2.65 Gramm ", "---", "Es ergibt sich eine Masse von 2650mg Na2CO3"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetDecimalPoint(c.point);
        const Outcome out = RunMass(c.fields);
        EXPECT_EQ(out.lines, c.lines);
        EXPECT_FALSE(out.invalid);
        EXPECT_EQ(out.error, "");
        EXPECT_EQ(DecimalPoint(), c.point);  // read, never changed
    }
}

// Hexadecimal integers and infinity are refused like any invalid text.
TEST_F(CalculateMassTest, HexadecimalAndInfinityAreInvalid) {
    MassFields hex = MassDefaults();
    hex.sampleVolume = "$1A";
    EXPECT_EQ(RunMass(hex).invalid, "das Volumen der Probe");
    MassFields infinite = MassDefaults();
    infinite.titratorVolume = "1E9999";
    EXPECT_EQ(RunMass(infinite).invalid, "das Volumen des Titrator");
}

TEST_F(CalculateMassTest, MassBeyondTheRoundingRangeKeepsFourLines) {
    const MassFields f{.titrandName = "Na2CO3",
                       .totalVolume = "1",
                       .molarMass = "1E12",
                       .sampleVolume = "1",
                       .titratorConcentration = "1",
                       .titer = "1",
                       .amountRatio = "1",
                       .titratorVolume = "1"};
    const Outcome out = RunMass(f);
    EXPECT_EQ(out.error, "EInvalidOp");
    EXPECT_EQ(out.lines, (Lines{"n(Titrand) = 1 Mol", "c(Titrand) = 1 Mol / Liter",
                                "Gesamt m(Titrand) = 1000000000000 Gramm ", "---"}));
    EXPECT_EQ(RunMass(MassDefaults()).lines.size(), 5u);
}

TEST_F(CalculateMassTest, OverflowInTheTestEndsWithoutLines) {
    MassFields f = MassDefaults();
    f.titratorConcentration = "1e400";
    const Outcome out = RunMass(f);
    EXPECT_EQ(out.error, "EOverflow");
    EXPECT_TRUE(out.lines.empty());
}

}  // namespace
}  // namespace borvanto
