// Time per item of the mean and standard deviation, side by side with a plain
// two-pass loop in double precision over the same values.
//
//   BM_CalculateDeviation   the program's calculation: TextToNumber and the
//                           narrowing to double for every text, two passes in
//                           extended with a flag test after every operation,
//                           the two lines.
//   BM_PlainParse           the same shape in plain C++: strtod for every text,
//                           two passes in double, the two results printed with
//                           snprintf. This is the fair comparison.
//   BM_PlainNoParse         the two passes in double alone, over values parsed
//                           beforehand: the arithmetic without any reading.
//   BM_ReadOnly             the program's reading alone (TextToNumber and the
//                           narrowing), to show how the time of
//                           BM_CalculateDeviation splits.
//
// "per_item" is the time per list item; items_per_second its inverse.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "MeasuredValues.h"
#include "calc/CalculateDeviation.h"
#include "numbers/CheckedOps.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Readers.h"

namespace {

using borvanto::bench::MeasuredValues;

void SetItems(benchmark::State& state, std::size_t items) {
    state.SetItemsProcessed(state.iterations() * static_cast<benchmark::IterationCount>(items));
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(items),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ItemCounts(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMicrosecond);
}

void BM_CalculateDeviation(benchmark::State& state) {
    const auto texts = MeasuredValues(static_cast<std::size_t>(state.range(0)));
    borvanto::SetDecimalPoint('.');
    for (auto _ : state) {
        std::size_t lines = 0;
        borvanto::CalculateDeviation(texts, [&](const std::string&) { ++lines; });
        benchmark::DoNotOptimize(lines);
    }
    SetItems(state, texts.size());
}
BENCHMARK(BM_CalculateDeviation)->Apply(ItemCounts);

// Mean and sample standard deviation of doubles, two passes in double.
void PlainTwoPass(const std::vector<double>& values, double& mean, double& deviation) {
    double sum = 0;
    for (double x : values) sum += x;
    mean = sum / static_cast<double>(values.size());
    double squares = 0;
    for (double x : values) {
        const double d = x - mean;
        squares += d * d;
    }
    deviation = std::sqrt(squares / static_cast<double>(values.size() - 1));
}

void BM_PlainParse(benchmark::State& state) {
    const auto texts = MeasuredValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<double> values;
        values.reserve(texts.size());
        for (const std::string& text : texts) values.push_back(std::strtod(text.c_str(), nullptr));
        double mean = 0;
        double deviation = 0;
        PlainTwoPass(values, mean, deviation);
        char lines[2][64];
        std::snprintf(lines[0], sizeof lines[0], "Mittelwert: %.15g", mean);
        std::snprintf(lines[1], sizeof lines[1], "Standardabweichung: %.15g", deviation);
        benchmark::DoNotOptimize(lines);
    }
    SetItems(state, texts.size());
}
BENCHMARK(BM_PlainParse)->Apply(ItemCounts);

void BM_PlainNoParse(benchmark::State& state) {
    const auto texts = MeasuredValues(static_cast<std::size_t>(state.range(0)));
    std::vector<double> values;
    for (const std::string& text : texts) values.push_back(std::strtod(text.c_str(), nullptr));
    for (auto _ : state) {
        double mean = 0;
        double deviation = 0;
        PlainTwoPass(values, mean, deviation);
        benchmark::DoNotOptimize(mean);
        benchmark::DoNotOptimize(deviation);
    }
    SetItems(state, texts.size());
}
BENCHMARK(BM_PlainNoParse)->Apply(ItemCounts);

void BM_ReadOnly(benchmark::State& state) {
    const auto texts = MeasuredValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::vector<double> values;
        values.reserve(texts.size());
        for (const std::string& text : texts)
            values.push_back(borvanto::ToDouble(borvanto::TextToNumber(text)));
        benchmark::DoNotOptimize(values.data());
    }
    SetItems(state, texts.size());
}
BENCHMARK(BM_ReadOnly)->Apply(ItemCounts);

}  // namespace
