// Both titration calculations test their number fields in a fixed order and
// name the first invalid one, with nothing appended.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>
#include <variant>

#include "CalcTestSupport.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "numbers/DecimalPoint.h"

namespace borvanto {
namespace {

using testing::Outcome;
using VolumeField = std::string VolumeFields::*;
using MassField = std::string MassFields::*;

// The fields of both pages, each starting with the form's defaults.
struct Pages {
    VolumeFields volume = testing::VolumeDefaults();
    MassFields mass = testing::MassDefaults();

    std::string& operator[](VolumeField field) { return volume.*field; }
    std::string& operator[](MassField field) { return mass.*field; }
};

// The calculation a field belongs to, run on the pages, and the decimal
// separator it leaves: the volume calculation sets a point, the mass
// calculation keeps the one it found.
struct PageRun {
    Outcome outcome;
    char pointAfter;
    char expectedPoint;
};
PageRun RunPage(const Pages& pages, VolumeField) {
    return {testing::Run(pages.volume, CalculateVolume), DecimalPoint(), '.'};
}
PageRun RunPage(const Pages& pages, MassField) {
    return {testing::Run(pages.mass, CalculateMass), DecimalPoint(), ','};
}

struct TestedField {
    std::variant<VolumeField, MassField> field;
    const char* designation;
};

// Each calculation's fields in the order it tests them.
const TestedField kTestOrder[] = {
    {&VolumeFields::smallestMass, "die minimale Masse"},
    {&VolumeFields::largestMass, "die maximale Masse"},
    {&VolumeFields::amountRatio, "das Stoffenmengenverhältnis"},
    {&VolumeFields::molarMass, "die Molmasse"},
    {&VolumeFields::titratorConcentration, "die Konzentration des Titrators"},
    {&VolumeFields::titer, "den Titer"},
    {&VolumeFields::totalVolume, "das Gesamtvolumen"},
    {&VolumeFields::sampleVolume, "das Volument der Probe"},
    {&MassFields::molarMass, "die Molasse"},
    {&MassFields::totalVolume, "das Gesamtvolumen der Probe"},
    {&MassFields::sampleVolume, "das Volumen der Probe"},
    {&MassFields::titratorConcentration, "die Konzentration"},
    {&MassFields::titer, "den Titer"},
    {&MassFields::titratorVolume, "das Volumen des Titrator"},
    {&MassFields::amountRatio, "das Stoffmengenverhältnis"},
};

// Invalidating a field and every one its calculation tests after it names
// that field.
TEST(FirstInvalidField, NamedInTestOrder) {
    const std::size_t count = std::size(kTestOrder);
    for (const char* invalid : {"0", ""}) {
        for (std::size_t first = 0; first < count; ++first) {
            const TestedField& row = kTestOrder[first];
            SCOPED_TRACE(std::string(row.designation) + ", text \"" + invalid + "\"");
            Pages pages;
            for (std::size_t k = first;
                 k < count && kTestOrder[k].field.index() == row.field.index(); ++k) {
                std::visit([&](auto field) { pages[field] = invalid; }, kTestOrder[k].field);
            }
            ResetFloatingPoint();
            SetDecimalPoint(',');
            const PageRun run =
                std::visit([&](auto field) { return RunPage(pages, field); }, row.field);
            EXPECT_EQ(run.outcome.invalid, row.designation);
            EXPECT_TRUE(run.outcome.lines.empty());
            EXPECT_EQ(run.outcome.error, "");
            EXPECT_EQ(run.pointAfter, run.expectedPoint);
        }
    }
}

}  // namespace
}  // namespace borvanto
