// Evaluating a titration: amount of titrand in the sample and its total mass.
#pragma once

#include <optional>
#include <string>

#include "calc/FieldTable.h"
#include "calc/LineSink.h"

namespace borvanto {

struct MassFields {
    std::string titrandName;
    std::string totalVolume;            // L
    std::string molarMass;              // g/mol
    std::string sampleVolume;           // L
    std::string titratorConcentration;  // mol/L
    std::string titer;
    std::string amountRatio;     // n(titrand) / n(titrator)
    std::string titratorVolume;  // used, L
};

inline constexpr FieldTable<MassFields, 8> kMassFieldTable = {{
    {"Edit12", &MassFields::titrandName},
    {"Edit13", &MassFields::totalVolume},
    {"Edit14", &MassFields::molarMass},
    {"Edit15", &MassFields::sampleVolume},
    {"Edit17", &MassFields::titratorConcentration},
    {"Edit18", &MassFields::titer},
    {"Edit19", &MassFields::amountRatio},
    {"Edit20", &MassFields::titratorVolume},
}};
static_assert(NamesEveryMemberOnce(kMassFieldTable));

// The number fields in the order CalculateMass tests them. The designations
// are the program's established texts and stay as they are, "die Molasse"
// and "das Volumen des Titrator" included: they are not to be corrected.
inline constexpr FieldTest<MassFields> kMassTests[] = {
    {&MassFields::molarMass, "die Molasse"},
    {&MassFields::totalVolume, "das Gesamtvolumen der Probe"},
    {&MassFields::sampleVolume, "das Volumen der Probe"},
    {&MassFields::titratorConcentration, "die Konzentration"},
    {&MassFields::titer, "den Titer"},
    {&MassFields::titratorVolume, "das Volumen des Titrator"},
    {&MassFields::amountRatio, "das Stoffmengenverhältnis"},
};

// Returns the designation of the first invalid field (nothing appended), or
// nothing after appending the five lines. Errors propagate with the lines
// appended before them kept in the sink.
std::optional<std::string> CalculateMass(const MassFields& fields, const LineSink& sink);

}  // namespace borvanto
