#include "calc/CalculateMass.h"

#include "calc/FieldTests.h"
#include "numbers/CheckedOps.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace borvanto {

namespace {

constexpr Extended kMassScale = 1e7;       // 7 decimals of a gram ...
constexpr Extended kMilligramScale = 1e4;  // ... are 4 decimals of a milligram

}  // namespace

std::optional<std::string> CalculateMass(const MassFields& f, const LineSink& sink) {
    EnsureFloatSettings();
    if (auto invalid = FirstInvalidField({
            {f.Edit14, "die Molasse"},
            {f.Edit13, "das Gesamtvolumen der Probe"},
            {f.Edit15, "das Volumen der Probe"},
            {f.Edit17, "die Konzentration"},
            {f.Edit18, "den Titer"},
            {f.Edit20, "das Volumen des Titrator"},
            {f.Edit19, "das Stoffmengenverhältnis"},
        }))
        return invalid;

    const Extended titratorConcentration = TextToNumber(f.Edit17);
    const Extended titer = TextToNumber(f.Edit18);
    const Extended strength = Mul(titratorConcentration, titer);
    const Extended titratorAmount = Mul(strength, TextToNumber(f.Edit20));
    const Extended amount = Mul(titratorAmount, TextToNumber(f.Edit19));
    sink("n(Titrand) = " + FormatNumber(amount) + " Mol");

    // The total volume is read here as well but does not enter the sample's
    // concentration.
    [[maybe_unused]] const Extended totalVolume = TextToNumber(f.Edit13);
    const Extended concentration = Div(amount, TextToNumber(f.Edit15));

    const Extended total = TextToNumber(f.Edit13);
    const Extended sample = TextToNumber(f.Edit15);
    const Extended volumeRatio = Div(total, sample);
    const Extended mass = Mul(Mul(amount, volumeRatio), TextToNumber(f.Edit14));
    sink("c(Titrand) = " + FormatNumber(concentration) + " Mol / Liter");
    sink("Gesamt m(Titrand) = " + FormatNumber(mass) + " Gramm ");
    sink("---");

    const Extended milligrams = RoundToDecimals(mass, kMassScale, kMilligramScale);
    sink("Es ergibt sich eine Masse von " + FormatNumber(milligrams) + "mg " + f.Edit12);
    return std::nullopt;
}

}  // namespace borvanto
