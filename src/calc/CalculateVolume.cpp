#include "calc/CalculateVolume.h"

#include "calc/FirstInvalidField.h"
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

// Concentration and titrator volume for one weighed mass, a block closed by
// "---". The locale reader refuses some texts that the validity test passes
// (an exponent beyond 4999 that leading zeros bring back into range), so where
// a field is read decides what an error leaves in the result box. Each block
// reads its own mass: a largest mass the reader refuses ends the run after the
// smallest mass's block, which stays. The fields both blocks use are read
// again for the second; having been read once, they cannot fail then.
void AppendForMass(const VolumeFields& f, const std::string& mass, Extended strength,
                   const char* concentrationLabel, const char* volumeLabel, Extended& volumeShown,
                   const LineSink& sink) {
    // One read a statement, as a call's arguments are evaluated in no fixed
    // order: of two texts the reader refuses, the one read first here is the
    // one reported.
    const Extended m = LocaleTextToNumber(mass);
    const Extended molarMass = LocaleTextToNumber(f.molarMass);
    const Extended perMolarMass = Div(m, molarMass);
    const Extended c = Div(perMolarMass, LocaleTextToNumber(f.totalVolume));
    const Extended amount = Mul(LocaleTextToNumber(f.sampleVolume), c);
    const Extended cShown = RoundToDecimals(c, kConcentrationScale, kConcentrationScale);
    const Extended volume = Div(Div(amount, LocaleTextToNumber(f.amountRatio)), strength);
    volumeShown = RoundToDecimals(volume, kVolumeScale, kVolumeScale);
    sink(std::string(concentrationLabel) + FormatNumber(cShown) + " Mol / Liter");
    sink(std::string(volumeLabel) + FormatNumber(volumeShown) + " Liter für Probe");
    sink("---");
}

}  // namespace

std::optional<std::string> CalculateVolume(const VolumeFields& f, const LineSink& sink) {
    EnsureFloatSettings();
    SetDecimalPoint('.');

    if (auto invalid = FirstInvalidField(f, kVolumeTests)) return invalid;

    const Extended concentration = LocaleTextToNumber(f.titratorConcentration);
    const Extended titer = LocaleTextToNumber(f.titer);
    const Extended strength = Mul(titer, concentration);

    Extended volumeMin = 0;
    Extended volumeMax = 0;
    AppendForMass(f, f.smallestMass, strength,
                  "c(Titrand-min)  = ", "V(Titrator-min) = ", volumeMin, sink);
    AppendForMass(f, f.largestMass, strength, "c(Titrand-max)  = ", "V(Titrator-max) = ", volumeMax,
                  sink);

    std::string sentence = "Es werden für die Titration von ";
    sentence += FormatNumber(Mul(LocaleTextToNumber(f.sampleVolume), kMillilitresPerLitre));
    sentence += "ml " + f.titrandName + " zwischen ";
    sentence += FormatNumber(Mul(volumeMin, kMillilitresPerLitre));
    sentence += "ml und ";
    sentence += FormatNumber(Mul(volumeMax, kMillilitresPerLitre));
    sentence += "ml " + f.titratorName + " benötigt!";
    sink(sentence);
    return std::nullopt;
}

}  // namespace borvanto
