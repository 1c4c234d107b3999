#include "calc/CalculateMass.h"

#include "calc/FirstInvalidField.h"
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
    if (auto invalid = FirstInvalidField(f, kMassTests)) return invalid;

    // The strict reader reads a text as the validity test just did, so no read
    // from here on can fail: where a field is read changes no digit and no
    // error, and each is read once, where first used.
    const Extended titratorConcentration = TextToNumber(f.titratorConcentration);
    const Extended titer = TextToNumber(f.titer);
    const Extended strength = Mul(titratorConcentration, titer);
    const Extended titratorAmount = Mul(strength, TextToNumber(f.titratorVolume));
    const Extended amount = Mul(titratorAmount, TextToNumber(f.amountRatio));
    sink("n(Titrand) = " + FormatNumber(amount) + " Mol");

    const Extended sample = TextToNumber(f.sampleVolume);
    const Extended concentration = Div(amount, sample);
    const Extended volumeRatio = Div(TextToNumber(f.totalVolume), sample);
    const Extended mass = Mul(Mul(amount, volumeRatio), TextToNumber(f.molarMass));
    sink("c(Titrand) = " + FormatNumber(concentration) + " Mol / Liter");
    sink("Gesamt m(Titrand) = " + FormatNumber(mass) + " Gramm ");
    sink("---");

    const Extended milligrams = RoundToDecimals(mass, kMassScale, kMilligramScale);
    sink("Es ergibt sich eine Masse von " + FormatNumber(milligrams) + "mg " + f.titrandName);
    return std::nullopt;
}

}  // namespace borvanto
