#include <gtest/gtest.h>

#include "CalcTestSupport.h"
#include "calc/CalculateVolume.h"
#include "numbers/DecimalPoint.h"

namespace borvanto {
namespace {

using testing::Outcome;
using Lines = std::vector<std::string>;
using testing::VolumeDefaults;

// Every field 1 except those given.
VolumeFields Ones() {
    return {.smallestMass = "1",
            .largestMass = "1",
            .amountRatio = "1",
            .molarMass = "1",
            .titratorConcentration = "1",
            .titer = "1",
            .totalVolume = "1",
            .sampleVolume = "1",
            .titrandName = "Na2CO3",
            .titratorName = "HCl"};
}

Outcome RunVolume(const VolumeFields& f) {
    return testing::Run(f, CalculateVolume);
}

Lines Expected(const char* cMin, const char* vMin, const char* cMax, const char* vMax,
               const std::string& sentence) {
    return {std::string("c(Titrand-min)  = ") + cMin + " Mol / Liter",
            std::string("V(Titrator-min) = ") + vMin + " Liter für Probe",
            "---",
            std::string("c(Titrand-max)  = ") + cMax + " Mol / Liter",
            std::string("V(Titrator-max) = ") + vMax + " Liter für Probe",
            "---",
            sentence};
}

class CalculateVolumeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetFloatingPoint();
        SetDecimalPoint(',');  // the run must set the point itself
    }
};

TEST_F(CalculateVolumeTest, CompleteRuns) {
    const VolumeFields typical{.smallestMass = "0.5",
                               .largestMass = "1",
                               .amountRatio = "1",
                               .molarMass = "50",
                               .titratorConcentration = "0.1",
                               .titer = "1",
                               .totalVolume = "0.1",
                               .sampleVolume = "0.02",
                               .titrandName = "Na2CO3",
                               .titratorName = "HCl"};
    VolumeFields tooSmall = Ones();
    tooSmall.smallestMass = "0.001";
    tooSmall.largestMass = "0.002";
    tooSmall.molarMass = "1000";
    tooSmall.totalVolume = "100";
    // V = 1/64 and 3/64 L: both scaled volumes lie exactly halfway.
    VolumeFields ties = Ones();
    ties.largestMass = "3";
    ties.amountRatio = "64";
    VolumeFields noNames = typical;
    noNames.titrandName = "";
    noNames.titratorName = "";

    const struct {
        const char* name;
        VolumeFields fields;
        Lines lines;
    } cases[] = {
        {"defaults", VolumeDefaults(),
         Expected("0.0160377", "0.00802", "0.0283019", "0.01415",
                  "Es werden für die Titration von 25ml Na2CO3 zwischen 8.02ml und "
                  "14.15ml HCl benötigt!")},
        // c_min = 0.5 / 50 / 0.1 is 3ffb:cccccccccccccccc in extended, and
        // c_min × 10^7 lies just below one million: only rounding to nearest
        // shows 0.1 rather than 0.0999999.
        {"typical, c_min just below 0.1", typical,
         Expected("0.1", "0.02", "0.2", "0.04",
                  "Es werden für die Titration von 20ml Na2CO3 zwischen 20ml und 40ml "
                  "HCl benötigt!")},
        {"too small to show", tooSmall,
         Expected("0", "0", "0", "0",
                  "Es werden für die Titration von 1000ml Na2CO3 zwischen 0ml und 0ml "
                  "HCl benötigt!")},
        {"scaled volumes halfway", ties,
         Expected("1", "0.01562", "3", "0.04688",
                  "Es werden für die Titration von 1000ml Na2CO3 zwischen 15.62ml und "
                  "46.88ml HCl benötigt!")},
        {"no substance names", noNames,
         Expected("0.1", "0.02", "0.2", "0.04",
                  "Es werden für die Titration von 20ml  zwischen 20ml und 40ml  "
                  "benötigt!")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = RunVolume(c.fields);
        EXPECT_EQ(out.lines, c.lines);
        EXPECT_FALSE(out.invalid);
        EXPECT_EQ(out.error, "");
        EXPECT_EQ(DecimalPoint(), '.');
    }
}

// A later invalid field does not matter, whatever its text.
TEST_F(CalculateVolumeTest, OnlyTheFirstInvalidFieldIsNamed) {
    VolumeFields f = VolumeDefaults();
    f.amountRatio = "0";
    f.titratorConcentration = "";
    EXPECT_EQ(RunVolume(f).invalid, "das Stoffenmengenverhältnis");
}

TEST_F(CalculateVolumeTest, TextsRefusedByTheTest) {
    // A comma, hexadecimal integers and infinity are refused with the field's
    // name; leading spaces are allowed.
    const struct {
        const char* text;
        std::optional<std::string> invalid;
        std::size_t lines;
    } cases[] = {
        {"0,5", "die maximale Masse", 0},  {"$1A", "die maximale Masse", 0},
        {"0x1A", "die maximale Masse", 0}, {"1e9999", "die maximale Masse", 0},
        {"-5", "die maximale Masse", 0},   {"abc", "die maximale Masse", 0},
        {" 1", std::nullopt, 7},
    };
    for (const auto& c : cases) {
        VolumeFields f = VolumeDefaults();
        f.largestMass = c.text;
        const Outcome out = RunVolume(f);
        EXPECT_EQ(out.invalid, c.invalid) << c.text;
        EXPECT_EQ(out.lines.size(), c.lines) << c.text;
    }
}

TEST_F(CalculateVolumeTest, ErrorsKeepTheLinesAppendedBefore) {
    // Passes the test, but the locale reader refuses an exponent of 5000.
    const std::string refusedByReader = "0." + std::string(4700, '0') + "1e5000";
    const struct {
        std::string VolumeFields::*field;
        std::string text;
        std::size_t linesKept;
        const char* error;
    } cases[] = {
        {&VolumeFields::smallestMass, refusedByReader, 0, "EConvertError"},
        {&VolumeFields::largestMass, refusedByReader, 3, "EConvertError"},
        {&VolumeFields::amountRatio, refusedByReader, 0, "EConvertError"},
        {&VolumeFields::smallestMass, "1E12", 0, "EInvalidOp"},
        {&VolumeFields::largestMass, "1E12", 3, "EInvalidOp"},
        {&VolumeFields::largestMass, "1e400", 0, "EOverflow"},
    };
    for (const auto& c : cases) {
        VolumeFields f = VolumeDefaults();
        f.molarMass = "1";
        f.totalVolume = "1";
        f.*c.field = c.text;
        const Outcome out = RunVolume(f);
        EXPECT_EQ(out.error, c.error) << c.text;
        EXPECT_EQ(out.lines.size(), c.linesKept) << c.text;
        // What is kept is whole blocks, each closed by its separator.
        EXPECT_TRUE(out.lines.empty() || out.lines.back() == "---") << c.text;
    }
    // After an error the next run is normal again.
    EXPECT_EQ(RunVolume(VolumeDefaults()).lines.size(), 7u);
}

// Of two texts the locale reader refuses, the one read first is named, and
// the lines appended before it stay: the titrator's fields, then the first
// block's fields, then the largest mass.
TEST_F(CalculateVolumeTest, TheFirstTextReadIsTheOneReported) {
    // Both pass the test; they differ so that the message tells them apart.
    const std::string first = "0." + std::string(4700, '0') + "1e5000";
    const std::string second = "0." + std::string(4701, '0') + "1e5000";
    using Field = std::string VolumeFields::*;
    const struct {
        const char* name;
        Field readFirst;
        Field readLater;
        std::size_t linesKept;
    } cases[] = {
        {"concentration before titer", &VolumeFields::titratorConcentration, &VolumeFields::titer,
         0},
        {"titer before the smallest mass", &VolumeFields::titer, &VolumeFields::smallestMass, 0},
        {"smallest mass before the molar mass", &VolumeFields::smallestMass,
         &VolumeFields::molarMass, 0},
        {"total volume before the sample volume", &VolumeFields::totalVolume,
         &VolumeFields::sampleVolume, 0},
        {"amount ratio before the largest mass", &VolumeFields::amountRatio,
         &VolumeFields::largestMass, 0},
        {"the smallest mass's block before the largest mass", &VolumeFields::largestMass, nullptr,
         3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        VolumeFields f = VolumeDefaults();
        f.*c.readFirst = first;
        if (c.readLater) f.*c.readLater = second;
        const Outcome out = RunVolume(f);
        EXPECT_EQ(out.error, "EConvertError");
        EXPECT_EQ(out.message, "'" + first + "' ist kein gültiger Gleitkommawert");
        EXPECT_EQ(out.lines.size(), c.linesKept);
    }
}

}  // namespace
}  // namespace borvanto
