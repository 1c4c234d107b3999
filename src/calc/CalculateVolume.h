// Planning a titration: titrand concentration and titrator volume for the
// smallest and the largest weighed mass, and a closing sentence.
#pragma once

#include <optional>
#include <string>

#include "calc/FieldTable.h"
#include "calc/LineSink.h"

namespace borvanto {

struct VolumeFields {
    std::string smallestMass;           // g
    std::string largestMass;            // g
    std::string amountRatio;            // n(titrand) / n(titrator)
    std::string molarMass;              // g/mol
    std::string titratorConcentration;  // mol/L
    std::string titer;
    std::string totalVolume;   // L
    std::string sampleVolume;  // L
    std::string titrandName;
    std::string titratorName;
};

inline constexpr FieldTable<VolumeFields, 10> kVolumeFieldTable = {{
    {"Edit1", &VolumeFields::smallestMass},
    {"Edit2", &VolumeFields::largestMass},
    {"Edit3", &VolumeFields::amountRatio},
    {"Edit4", &VolumeFields::molarMass},
    {"Edit5", &VolumeFields::titratorConcentration},
    {"Edit6", &VolumeFields::titer},
    {"Edit7", &VolumeFields::totalVolume},
    {"Edit8", &VolumeFields::sampleVolume},
    {"Edit9", &VolumeFields::titrandName},
    {"Edit10", &VolumeFields::titratorName},
}};
static_assert(NamesEveryMemberOnce(kVolumeFieldTable));

// The number fields in the order CalculateVolume tests them. The designations
// are the program's established texts and stay as they are, "das
// Stoffenmengenverhältnis" and "das Volument der Probe" included: they are
// not to be corrected.
inline constexpr FieldTest<VolumeFields> kVolumeTests[] = {
    {&VolumeFields::smallestMass, "die minimale Masse"},
    {&VolumeFields::largestMass, "die maximale Masse"},
    {&VolumeFields::amountRatio, "das Stoffenmengenverhältnis"},
    {&VolumeFields::molarMass, "die Molmasse"},
    {&VolumeFields::titratorConcentration, "die Konzentration des Titrators"},
    {&VolumeFields::titer, "den Titer"},
    {&VolumeFields::totalVolume, "das Gesamtvolumen"},
    {&VolumeFields::sampleVolume, "das Volument der Probe"},
};

// Sets DecimalPoint to "." first. Returns the designation of the first invalid
// field (nothing appended), or nothing after appending the seven lines. Errors
// propagate with the lines appended before them kept in the sink.
std::optional<std::string> CalculateVolume(const VolumeFields& fields, const LineSink& sink);

}  // namespace borvanto
