// Time of the list page's record over many values, each step on its own:
//
//   BM_MakeRecord      "Berechnen" on the list page and its record's text, as
//                      "Protokoll kopieren" takes it: the calculation, its
//                      lines, the record kept and written, through the
//                      handlers on a view of plain values.
//   BM_RecordText      the record written from a calculation's record: every
//                      line laid out, the ID's and the mark's SHA-256.
//   BM_ReadRecordText  the record's text read back: lines cut, every value,
//                      the result lines.
//   BM_CheckRecord     the whole check: read back, the deviation calculated
//                      again from the values' texts, every result line and
//                      the mark compared.
//   BM_OpenRecord      "Protokoll öffnen…" on a program with an empty list:
//                      the check, the list filled, the page calculated again
//                      into a new record, through the handlers on a view of
//                      plain values (no window: the list's widget costs its
//                      own, measured by bench/startup/bench_list).
//   BM_CheckNoRecord   the check of a file of the largest size opened that is
//                      no record: a column of values, or line feeds alone.
//
// "per_item" is the time per value; the argument the number of values.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>
#include <vector>

#include "MeasuredValues.h"
#include "form/CalculationRecord.h"
#include "form/MemoryFormView.h"
#include "form/RecordCheck.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"

namespace {

using namespace borvanto;

using borvanto::bench::MeasuredValues;

// The list page calculated over so many values, as "Berechnen" records it.
std::string ListRecord(std::size_t values) {
    handlers::ForgetRecords();
    SetDecimalPoint('.');
    MemoryFormView view;
    view.Show(form::ref::TabSheet2);
    view.list.items = MeasuredValues(values);
    handlers::Button5Click(view);
    std::string text = handlers::ActiveRecordText(view).value_or("");
    handlers::ForgetRecords();
    return text;
}

CalculationRecord ReadBack(const std::string& text) {
    return std::get<ReadRecord>(ReadRecordText(text)).record;
}

void SetItems(benchmark::State& state) {
    const auto items = state.range(0);
    state.SetItemsProcessed(state.iterations() * items);
    state.counters["per_item"] = benchmark::Counter(
        static_cast<double>(items),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void ValueCounts(benchmark::internal::Benchmark* b) {
    b->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
}

void BM_MakeRecord(benchmark::State& state) {
    handlers::ForgetRecords();
    SetDecimalPoint('.');
    MemoryFormView view;
    view.Show(form::ref::TabSheet2);
    view.list.items = MeasuredValues(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        handlers::Button5Click(view);
        benchmark::DoNotOptimize(handlers::ActiveRecordText(view));
    }
    handlers::ForgetRecords();
    SetItems(state);
}
BENCHMARK(BM_MakeRecord)->Apply(ValueCounts);

void BM_RecordText(benchmark::State& state) {
    const CalculationRecord record = ReadBack(ListRecord(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) benchmark::DoNotOptimize(RecordText(record));
    SetItems(state);
}
BENCHMARK(BM_RecordText)->Apply(ValueCounts);

void BM_ReadRecordText(benchmark::State& state) {
    const std::string text = ListRecord(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(ReadRecordText(text));
    SetItems(state);
}
BENCHMARK(BM_ReadRecordText)->Apply(ValueCounts);

void BM_CheckRecord(benchmark::State& state) {
    const std::string text = ListRecord(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        const RecordCheck check = CheckRecord(text);
        if (check.verdict != RecordVerdict::Holds) state.SkipWithError("the record does not hold");
        benchmark::DoNotOptimize(check);
    }
    SetItems(state);
}
BENCHMARK(BM_CheckRecord)->Apply(ValueCounts);

void BM_OpenRecord(benchmark::State& state) {
    const std::string text = ListRecord(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        handlers::ForgetRecords();
        MemoryFormView view;
        state.ResumeTiming();
        handlers::OpenRecord(view, text);
        if (view.list.items.size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("the list was not restored");
        benchmark::DoNotOptimize(handlers::HasRecord(view));
        state.PauseTiming();
        view = MemoryFormView();  // its destruction not timed
        state.ResumeTiming();
    }
    SetItems(state);
}
BENCHMARK(BM_OpenRecord)->Apply(ValueCounts);

void BM_CheckNoRecord(benchmark::State& state) {
    const std::string line = state.range(0) == 0 ? "20.1234\n" : "\n";
    std::string text;
    text.reserve(kRecordFileLimit);
    while (text.size() + line.size() <= kRecordFileLimit) text += line;
    for (auto _ : state) {
        const RecordCheck check = CheckRecord(text);
        if (check.verdict != RecordVerdict::NotARecord) state.SkipWithError("taken for a record");
        benchmark::DoNotOptimize(check);
    }
}
BENCHMARK(BM_CheckNoRecord)
    ->ArgName("lineFeedsAlone")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
