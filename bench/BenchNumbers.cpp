// Time per call of the number readers and the number format, side by side with
// glibc's general routines on the same inputs, and of the volume calculation
// on the fields' default texts.
//
// Each reader benchmark runs once over the whole set of texts ("all") and once
// per text (the text is the label); the counter "per_call" is the time of one
// call. The format benchmarks take the values that ScanReal reads from the
// same texts.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "BenchTexts.h"
#include "calc/CalculateVolume.h"
#include "form/Unit1Form.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Extended.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace {

using borvanto::Extended;

using borvanto::bench::kTexts;

constexpr int kAll = -1;

// The texts a run covers: all of them, or the one its argument names.
std::vector<std::string> TextsOf(benchmark::State& state) {
    const auto index = state.range(0);
    if (index == kAll) {
        state.SetLabel("all");
        return kTexts;
    }
    state.SetLabel(kTexts[static_cast<std::size_t>(index)]);
    return {kTexts[static_cast<std::size_t>(index)]};
}

std::vector<Extended> ValuesOf(benchmark::State& state) {
    std::vector<Extended> values;
    for (const std::string& text : TextsOf(state)) values.push_back(borvanto::TextToNumber(text));
    return values;
}

// The same values in glibc's long double, for its routines.
std::vector<long double> GlibcValuesOf(benchmark::State& state) {
    std::vector<long double> values;
    for (const std::string& text : TextsOf(state))
        values.push_back(std::strtold(text.c_str(), nullptr));
    return values;
}

void SetCalls(benchmark::State& state, std::size_t callsPerIteration) {
    const auto calls = static_cast<double>(callsPerIteration);
    state.counters["per_call"] = benchmark::Counter(
        calls, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void AllAndEachText(benchmark::internal::Benchmark* b) {
    b->Arg(kAll);
    for (std::size_t i = 0; i < kTexts.size(); ++i) b->Arg(static_cast<std::int64_t>(i));
}

// ---------------------------------------------------------------------------
// Readers

void BM_ScanReal(benchmark::State& state) {
    const std::vector<std::string> texts = TextsOf(state);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            borvanto::RealScan scan = borvanto::ScanReal(text);
            benchmark::DoNotOptimize(scan);
        }
    }
    SetCalls(state, texts.size());
}
BENCHMARK(BM_ScanReal)->Apply(AllAndEachText);

void BM_LocaleTextToNumber(benchmark::State& state) {
    const std::vector<std::string> texts = TextsOf(state);
    borvanto::SetDecimalPoint('.');
    for (auto _ : state) {
        for (const std::string& text : texts) {
            Extended v = borvanto::LocaleTextToNumber(text);
            benchmark::DoNotOptimize(v);
        }
    }
    SetCalls(state, texts.size());
}
BENCHMARK(BM_LocaleTextToNumber)->Apply(AllAndEachText);

// glibc, in the C locale this program never leaves: the same texts.
void BM_strtold(benchmark::State& state) {
    const std::vector<std::string> texts = TextsOf(state);
    for (auto _ : state) {
        for (const std::string& text : texts) {
            char* end = nullptr;
            long double v = std::strtold(text.c_str(), &end);
            benchmark::DoNotOptimize(v);
            benchmark::DoNotOptimize(end);
        }
    }
    SetCalls(state, texts.size());
}
BENCHMARK(BM_strtold)->Apply(AllAndEachText);

// ---------------------------------------------------------------------------
// Writers

void BM_FormatNumber(benchmark::State& state) {
    const std::vector<Extended> values = ValuesOf(state);
    borvanto::SetDecimalPoint('.');
    for (auto _ : state) {
        for (Extended x : values) {
            std::string text = borvanto::FormatNumber(x);
            benchmark::DoNotOptimize(text.data());
        }
    }
    SetCalls(state, values.size());
}
BENCHMARK(BM_FormatNumber)->Apply(AllAndEachText);

// 18 significant digits, the expansion FormatNumber starts from, into a
// buffer on the stack.
void BM_snprintf_17Le(benchmark::State& state) {
    const std::vector<long double> values = GlibcValuesOf(state);
    for (auto _ : state) {
        for (long double x : values) {
            char buffer[48];
            int length = std::snprintf(buffer, sizeof buffer, "%.17Le", x);
            benchmark::DoNotOptimize(length);
            benchmark::DoNotOptimize(buffer);
        }
    }
    SetCalls(state, values.size());
}
BENCHMARK(BM_snprintf_17Le)->Apply(AllAndEachText);

// The same, then copied into a std::string as FormatNumber returns it: the
// allocation of a text longer than 15 characters is part of both.
void BM_snprintf_17Le_string(benchmark::State& state) {
    const std::vector<long double> values = GlibcValuesOf(state);
    for (auto _ : state) {
        for (long double x : values) {
            char buffer[48];
            int length = std::snprintf(buffer, sizeof buffer, "%.17Le", x);
            std::string text(buffer, static_cast<std::size_t>(length));
            benchmark::DoNotOptimize(text.data());
        }
    }
    SetCalls(state, values.size());
}
BENCHMARK(BM_snprintf_17Le_string)->Arg(kAll);

// ---------------------------------------------------------------------------
// The volume calculation on the default texts of its ten fields: eight tests,
// thirteen reads, two roundings each for two masses, seven lines.

void BM_CalculateVolume(benchmark::State& state) {
    const auto fields =
        borvanto::ReadFields(borvanto::kVolumeFieldTable, borvanto::FormDefaultText);
    std::size_t characters = 0;
    const borvanto::LineSink sink = [&](const std::string& line) { characters += line.size(); };
    for (auto _ : state) {
        auto invalid = borvanto::CalculateVolume(fields, sink);
        benchmark::DoNotOptimize(invalid);
    }
    benchmark::DoNotOptimize(characters);
    SetCalls(state, 1);
}
BENCHMARK(BM_CalculateVolume);

}  // namespace
