#include "calc/CalculateDeviation.h"

#include <cstdint>

#include "numbers/CheckedOps.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace borvanto {

void CalculateDeviation(const std::vector<std::string>& texts, const LineSink& sink) {
    EnsureFloatSettings();
    if (texts.size() < 2) {
        sink("Bitte Werte eintragen!");
        return;
    }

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

    // Both results stand before the first line goes out: an error leaves the
    // result box empty rather than with a mean and no deviation.
    sink("Mittelwert: " + FormatNumber(mean));
    sink("Standardabweichung: " + FormatNumber(deviation));
}

}  // namespace borvanto
