// The benchmarks of one extended implementation, the one the core it links
// was built with: each operation, ScanReal, FormatNumber, CalculateVolume, and
// CalculateDeviation over a million texts. Each implementation has a program
// of its own (see CMakeLists.txt); the names carry the implementation, so the
// two programs' results line up.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchTexts.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateVolume.h"
#include "form/Unit1Form.h"
#include "numbers/CheckedOps.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Readers.h"
#include "numbers/Writers.h"

namespace borvanto::bench {

namespace {

// One Extended per entry of kTexts, in the same order. Callers build the list before their timed
// loop, so reading the texts adds nothing to the operations' times.
std::vector<Extended> Values() {
    std::vector<Extended> values;
    for (const std::string& text : kTexts) values.push_back(TextToNumber(text));
    return values;
}

// calls must be the number of calls in one iteration. The rate is scaled by the iterations and
// then inverted: 13 calls in each of 1000 iterations that take 26 µs together give 2 ns per call.
void SetCalls(benchmark::State& state, std::size_t calls) {
    state.counters["per_call"] = benchmark::Counter(
        static_cast<double>(calls),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

template <typename Operation>
void Binary(benchmark::State& state, Operation operation) {
    const std::vector<Extended> v = Values();
    for (auto _ : state) {
        // Each value is paired with its successor and the last with the first, so 13 values make
        // 13 calls. No value is zero, so Div always has a valid divisor. The pairs at the end,
        // such as 2.5e-300 / 1.797e308, give quotients outside double's range.
        for (std::size_t i = 0; i < v.size(); ++i) {
            benchmark::DoNotOptimize(operation(v[i], v[(i + 1) % v.size()]));
        }
    }
    SetCalls(state, v.size());
}

template <typename Operation>
void Unary(benchmark::State& state, Operation operation) {
    const std::vector<Extended> v = Values();
    for (auto _ : state) {
        for (const Extended& x : v) benchmark::DoNotOptimize(operation(x));
    }
    SetCalls(state, v.size());
}

// Measured values as a list holds them: a million texts of six digits.
const std::vector<std::string>& MillionTexts() {
    // Built on the first call and kept, because Google Benchmark may enter a benchmark function
    // several times while it settles the iteration count.
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> t;
        t.reserve(1'000'000);
        std::uint32_t x = 12345;
        for (int i = 0; i < 1'000'000; ++i) {
            // The unsigned product wraps modulo 2^32, and the fixed seed gives every run the same
            // texts. The first step makes x 87628868: 100 + 368 and 100 + 693 give "468.793". Both
            // parts stay within 100 to 999, so no leading zero is lost.
            x = x * 1664525u + 1013904223u;
            t.push_back(std::to_string(100 + x % 900) + "." +
                        std::to_string(100 + (x >> 12) % 900));
        }
        return t;
    }();
    return texts;
}

void Register(const std::string& backend) {
    // Holds backend by reference, so it serves only during registration. The benchmark lambdas run
    // after Register has returned and must not capture it.
    const auto name = [&](const char* what) { return backend + "/" + what; };
    benchmark::RegisterBenchmark(name("Add").c_str(), [](benchmark::State& s) {
        Binary(s, [](Extended a, Extended b) { return Add(a, b); });
    });
    benchmark::RegisterBenchmark(name("Sub").c_str(), [](benchmark::State& s) {
        Binary(s, [](Extended a, Extended b) { return Sub(a, b); });
    });
    benchmark::RegisterBenchmark(name("Mul").c_str(), [](benchmark::State& s) {
        Binary(s, [](Extended a, Extended b) { return Mul(a, b); });
    });
    benchmark::RegisterBenchmark(name("Div").c_str(), [](benchmark::State& s) {
        Binary(s, [](Extended a, Extended b) { return Div(a, b); });
    });
    benchmark::RegisterBenchmark(name("Compare").c_str(), [](benchmark::State& s) {
        Binary(s, [](Extended a, Extended b) { return a < b; });
    });
    benchmark::RegisterBenchmark(name("Sqrt").c_str(), [](benchmark::State& s) {
        // Keeps the argument from being negative; the sign test is timed along with the root.
        Unary(s, [](Extended a) { return Sqrt(a < 0 ? -a : a); });
    });
    benchmark::RegisterBenchmark(name("ToDouble").c_str(), [](benchmark::State& s) {
        Unary(s, [](Extended a) { return ToDouble(a); });
    });
    benchmark::RegisterBenchmark(name("RoundToIntegral").c_str(), [](benchmark::State& s) {
        Unary(s, [](Extended a) { return RoundToIntegral(a); });
    });
    benchmark::RegisterBenchmark(name("ToInt64").c_str(), [](benchmark::State& s) {
        // The division brings the largest value, about 1.8e308, down to about 1.8e8, which fits 64
        // bits. The time therefore includes one Div.
        Unary(s, [](Extended a) { return ToInt64(Div(a, 1e300)); });
    });
    benchmark::RegisterBenchmark(name("FromInt").c_str(), [](benchmark::State& s) {
        for (auto _ : s) {
            for (std::int64_t i = 1; i <= 16; ++i) benchmark::DoNotOptimize(FromInt(i * 1000003));
        }
        SetCalls(s, 16);
    });
    benchmark::RegisterBenchmark(name("ScanReal").c_str(), [](benchmark::State& s) {
        for (auto _ : s) {
            for (const std::string& t : kTexts) benchmark::DoNotOptimize(ScanReal(t));
        }
        SetCalls(s, kTexts.size());
    });
    benchmark::RegisterBenchmark(name("FormatNumber").c_str(), [](benchmark::State& s) {
        SetDecimalPoint('.');
        const std::vector<Extended> v = Values();
        for (auto _ : s) {
            for (const Extended& x : v) benchmark::DoNotOptimize(FormatNumber(x));
        }
        SetCalls(s, v.size());
    });
    benchmark::RegisterBenchmark(name("CalculateVolume").c_str(), [](benchmark::State& s) {
        // The fields are read once, outside the timing. One iteration is one calculation, so no
        // per_call counter is needed.
        const VolumeFields f = ReadFields(kVolumeFieldTable, FormDefaultText);
        for (auto _ : s) {
            std::size_t lines = 0;
            CalculateVolume(f, [&](const std::string&) { ++lines; });
            benchmark::DoNotOptimize(lines);
        }
    });
    const auto deviation = [](benchmark::State& s) {
        const std::vector<std::string>& texts = MillionTexts();
        for (auto _ : s) {
            std::size_t lines = 0;
            CalculateDeviation(texts, [&](const std::string&) { ++lines; });
            benchmark::DoNotOptimize(lines);
        }
    };
    // The count is part of the name, not an argument. One iteration covers the whole list, so 250
    // ms means 250 ns per value.
    benchmark::RegisterBenchmark(name("CalculateDeviation/1000000").c_str(), deviation)
        ->Unit(benchmark::kMillisecond);
}

// Before main, as Google Benchmark's own registrations are.
[[maybe_unused]] const bool kRegistered =
    (Register(BORVANTO_EXTENDED_SOFTWARE ? "software" : "x87"), true);

}  // namespace

}  // namespace borvanto::bench
