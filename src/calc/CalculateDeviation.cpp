#include "calc/CalculateDeviation.h"

#include <cstdint>

#include "numbers/CheckedOps.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace borvanto {

std::vector<std::string> CalculateDeviation(const std::vector<std::string>& texts) {
    EnsureFloatSettings();
    if (texts.size() < 2) return {"Bitte Werte eintragen!"};

    // Every value passes through a double, as the list holds measured values.
    std::vector<double> values;
    values.reserve(texts.size());
    for (const std::string& text : texts) values.push_back(ToDouble(TextToNumber(text)));

    const auto n = static_cast<std::int64_t>(values.size());
    Extended sum = 0;
    for (double x : values) sum = Add(sum, x);
    const Extended mean = Div(sum, FromInt(n));

    // Second pass over the deviations from the mean, so that a large common
    // offset does not cancel the spread away.
    Extended squares = 0;
    for (double x : values) {
        const Extended d = Sub(x, mean);
        squares = Add(squares, Mul(d, d));
    }
    const Extended deviation = Sqrt(Div(squares, FromInt(n - 1)));

    return {"Mittelwert: " + FormatNumber(mean), "Standardabweichung: " + FormatNumber(deviation)};
}

}  // namespace borvanto
