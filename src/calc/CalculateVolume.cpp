#include "calc/CalculateVolume.h"

#include "calc/FieldTests.h"
#include "numbers/CheckedOps.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace borvanto {

namespace {

constexpr Extended kConcentrationScale = 1e7;  // 7 decimals, mol/L
constexpr Extended kVolumeScale = 1e5;         // 5 decimals, L
constexpr Extended kMillilitresPerLitre = 1000;

// Concentration and titrator volume for one weighed mass; every field is read
// afresh in the order the results depend on it.
void AppendForMass(const VolumeFields& f, const std::string& mass, Extended strength,
                   const char* concentrationLabel, const char* volumeLabel, Extended& volumeShown,
                   const LineSink& sink) {
    // Reads are sequenced one statement each: the first text that fails to
    // read is the one reported.
    const Extended m = LocaleTextToNumber(mass);
    const Extended molarMass = LocaleTextToNumber(f.Edit4);
    const Extended perMolarMass = Div(m, molarMass);
    const Extended c = Div(perMolarMass, LocaleTextToNumber(f.Edit7));
    const Extended amount = Mul(LocaleTextToNumber(f.Edit8), c);
    const Extended cShown = RoundToDecimals(c, kConcentrationScale, kConcentrationScale);
    const Extended volume = Div(Div(amount, LocaleTextToNumber(f.Edit3)), strength);
    volumeShown = RoundToDecimals(volume, kVolumeScale, kVolumeScale);
    sink(std::string(concentrationLabel) + FormatNumber(cShown) + " Mol / Liter");
    sink(std::string(volumeLabel) + FormatNumber(volumeShown) + " Liter für Probe");
    sink("---");
}

}  // namespace

std::optional<std::string> CalculateVolume(const VolumeFields& f, const LineSink& sink) {
    EnsureFloatSettings();
    SetDecimalPoint('.');

    if (auto invalid = FirstInvalidField({
            {f.Edit1, "die minimale Masse"},
            {f.Edit2, "die maximale Masse"},
            {f.Edit3, "das Stoffenmengenverhältnis"},
            {f.Edit4, "die Molmasse"},
            {f.Edit5, "die Konzentration des Titrators"},
            {f.Edit6, "den Titer"},
            {f.Edit7, "das Gesamtvolumen"},
            {f.Edit8, "das Volument der Probe"},
        }))
        return invalid;

    const Extended concentration = LocaleTextToNumber(f.Edit5);
    const Extended titer = LocaleTextToNumber(f.Edit6);
    const Extended strength = Mul(titer, concentration);

    Extended volumeMin = 0;
    Extended volumeMax = 0;
    AppendForMass(f, f.Edit1, strength, "c(Titrand-min)  = ", "V(Titrator-min) = ", volumeMin,
                  sink);
    AppendForMass(f, f.Edit2, strength, "c(Titrand-max)  = ", "V(Titrator-max) = ", volumeMax,
                  sink);

    std::string sentence = "Es werden für die Titration von ";
    sentence += FormatNumber(Mul(LocaleTextToNumber(f.Edit8), kMillilitresPerLitre));
    sentence += "ml " + f.Edit9 + " zwischen ";
    sentence += FormatNumber(Mul(volumeMin, kMillilitresPerLitre));
    sentence += "ml und ";
    sentence += FormatNumber(Mul(volumeMax, kMillilitresPerLitre));
    sentence += "ml " + f.Edit10 + " benötigt!";
    sink(sentence);
    return std::nullopt;
}

}  // namespace borvanto
