// libFuzzer target for the three calculations and the list editor, driven by
// field texts, item lists and action sequences taken from the fuzzer's bytes.
//
// Checked besides the sanitizers: a calculation that stops with an error has
// appended whole lines, the first ones of a completed run and in its order; an
// error leaves the list's items unchanged; Enter takes exactly the values the
// validity test accepts; the list keeps its invariants; and every run gives
// the same outcome again from a fresh state, as it would in a fresh process.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "FuzzChecks.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/ListEditor.h"
#include "form/MemoryListEditorView.h"
#include "form/Unit1Form.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"
#include "numbers/Readers.h"

namespace {

using borvanto::fuzz::Expect;

constexpr std::size_t kMaxText = 48;
constexpr int kMaxItems = 24;
constexpr int kMaxActions = 48;
// Every result line starts with at least this much fixed text.
constexpr std::size_t kLabel = 12;

// The state every run starts from, as in a fresh process.
void FreshState(char point) {
    borvanto::ResetFloatingPoint();
    borvanto::SetDecimalPoint(point);
}

struct Outcome {
    std::vector<std::string> lines;
    std::optional<std::string> invalid;
    std::string errorClass;  // empty when no error
    std::string errorMessage;

    bool Completed() const { return !invalid && errorClass.empty(); }
    bool operator==(const Outcome&) const = default;
};

// Any of the three calculations; only the titration pages name an invalid
// field.
template <class Input, class Calculate>
Outcome Run(const Input& input, Calculate calculate, char point) {
    FreshState(point);
    Outcome out;
    const borvanto::LineSink sink = [&](const std::string& line) { out.lines.push_back(line); };
    try {
        if constexpr (std::is_void_v<
                          std::invoke_result_t<Calculate, const Input&, const borvanto::LineSink&>>)
            calculate(input, sink);
        else
            out.invalid = calculate(input, sink);
    } catch (const borvanto::Exception& e) {
        borvanto::ResetFloatingPoint();
        out.errorClass = e.ClassName();
        out.errorMessage = e.Message();
    }
    return out;
}

// One calculation page: fields from the bytes (the rest keep the form's
// defaults), run twice, and for an error compared with the defaults' run.
template <class Fields, std::size_t N, class Calculate>
void CheckPage(FuzzedDataProvider& in, const borvanto::FieldTable<Fields, N>& table,
               std::size_t completeLines, Calculate calculate, char point) {
    const Fields defaults = borvanto::ReadFields(table, borvanto::FormDefaultText);
    Fields fields = defaults;
    for (const borvanto::NamedField<Fields>& field : table)
        if (in.ConsumeBool()) fields.*field.member = in.ConsumeRandomLengthString(kMaxText);

    const Outcome first = Run(fields, calculate, point);
    Expect(Run(fields, calculate, point) == first, "a second run from a fresh state differs");
    if (first.invalid)
        Expect(first.lines.empty() && first.errorClass.empty(),
               "an invalid field, yet lines or an error");
    if (first.Completed())
        Expect(first.lines.size() == completeLines, "a completed run with the wrong line count");
    if (first.errorClass.empty()) return;
    Expect(first.lines.size() < completeLines, "an error after all lines");

    // The lines before an error are the first lines of a completed run,
    // whole and in order: each starts as the line in its place does with the
    // form's defaults. (Their numbers may differ: a failing field can feed
    // the earlier lines too, so a run with it put back is no reference.)
    const Outcome reference = Run(defaults, calculate, point);
    Expect(reference.Completed(), "the form's defaults do not complete");
    for (std::size_t i = 0; i < first.lines.size(); ++i)
        Expect(first.lines[i].compare(0, kLabel, reference.lines[i], 0, kLabel) == 0,
               "a line before an error is not the line a completed run has in its place");
}

void CheckVolume(FuzzedDataProvider& in, char point) {
    CheckPage(in, borvanto::kVolumeFieldTable, 7, borvanto::CalculateVolume, point);
}

void CheckMass(FuzzedDataProvider& in, char point) {
    CheckPage(in, borvanto::kMassFieldTable, 5, borvanto::CalculateMass, point);
}

Outcome RunDeviation(const std::vector<std::string>& items, char point) {
    return Run(items, borvanto::CalculateDeviation, point);
}

void CheckDeviation(const std::vector<std::string>& items, char point) {
    const Outcome first = RunDeviation(items, point);
    Expect(RunDeviation(items, point) == first, "a second deviation run differs");
    if (!first.errorClass.empty())
        Expect(first.lines.empty(), "the deviation gave lines and an error");
    else
        Expect(first.lines.size() == (items.size() < 2 ? 1u : 2u),
               "the deviation gave the wrong line count");
}

// ---------------------------------------------------------------------------
// The list editor.

struct Action {
    enum Kind { kType, kSelect, kEnter, kEdit, kDelete, kClear } kind = kType;
    std::string text;  // kType
    int index = 0;     // kSelect, taken modulo the item count (plus "none")
};

struct ListRun {
    std::vector<std::string> items;
    int selected;
    std::string field;
    bool warning;
    bool editing;
    int editIndex;
    std::vector<std::string> errors;
    Outcome deviation;
    bool operator==(const ListRun&) const = default;
};

bool Accepted(const std::string& text) {
    try {
        return borvanto::IsPositiveNumber(text);
    } catch (const borvanto::Exception&) {
        borvanto::ResetFloatingPoint();
        return false;
    }
}

void CheckInvariants(const borvanto::MemoryListEditorView& view,
                     const borvanto::ListEditState& state) {
    Expect(view.selected >= -1 && view.selected < view.Count(), "the selection is no item");
    if (state.Editing)
        Expect(state.EditIndex >= 0 && state.EditIndex < view.Count(),
               "editing an item that is not there");
}

ListRun RunList(const std::vector<Action>& actions, char point) {
    FreshState(point);
    borvanto::MemoryListEditorView view;
    borvanto::ListEditState state;
    ListRun run;
    for (const Action& a : actions) {
        const std::vector<std::string> before = view.items;
        const bool wasEditing = state.Editing;
        const int editIndex = state.EditIndex;
        const std::string field = view.field;
        bool failed = false;
        try {
            switch (a.kind) {
                case Action::kType:
                    view.field = a.text;
                    break;
                case Action::kSelect:
                    view.selected = a.index % (view.Count() + 1) - 1;
                    break;
                case Action::kEnter:
                    borvanto::ListEnter(view, state);
                    break;
                case Action::kEdit:
                    borvanto::ListEdit(view, state);
                    break;
                case Action::kDelete:
                    borvanto::ListDelete(view, state);
                    break;
                case Action::kClear:
                    borvanto::ListClear(view, state);
                    break;
            }
        } catch (const borvanto::Exception& e) {
            borvanto::ResetFloatingPoint();
            failed = true;
            run.errors.push_back(e.ClassName());
            Expect(view.items == before, "an error changed the list's items");
        }
        CheckInvariants(view, state);
        if (a.kind == Action::kEnter && !failed) {
            if (!Accepted(field)) {
                Expect(view.items == before && view.warning, "Enter took a refused value");
            } else if (wasEditing) {
                Expect(view.items.size() == before.size() &&
                           view.items[static_cast<std::size_t>(editIndex)] == field,
                       "Enter after Bearbeiten did not store over the edited item");
            } else {
                Expect(view.items.size() == before.size() + 1 && view.items.back() == field,
                       "Enter did not append the field's value");
            }
            if (Accepted(field)) Expect(view.field.empty(), "a taken value stays in the field");
        }
    }
    // Only values the validity test accepts reach the list.
    for (const std::string& item : view.items)
        Expect(Accepted(item), "an invalid item in the list");
    run.items = view.items;
    run.selected = view.selected;
    run.field = view.field;
    run.warning = view.warning;
    run.editing = state.Editing;
    run.editIndex = state.EditIndex;
    // "Berechnen" on the list as it stands.
    run.deviation = RunDeviation(view.items, point);
    return run;
}

void CheckList(FuzzedDataProvider& in, char point) {
    std::vector<Action> actions;
    const int count = in.ConsumeIntegralInRange(0, kMaxActions);
    for (int i = 0; i < count && in.remaining_bytes() > 0; ++i) {
        Action a;
        a.kind = static_cast<Action::Kind>(in.ConsumeIntegralInRange(0, 5));
        if (a.kind == Action::kType) a.text = in.ConsumeRandomLengthString(kMaxText);
        if (a.kind == Action::kSelect) a.index = in.ConsumeIntegralInRange(0, 1 << 16);
        actions.push_back(std::move(a));
    }
    const ListRun first = RunList(actions, point);
    Expect(RunList(actions, point) == first, "the same actions from a fresh state end elsewhere");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    borvanto::ResetFloatingPoint();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const char point = in.ConsumeBool() ? ',' : '.';
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            CheckVolume(in, point);
            break;
        case 1:
            CheckMass(in, point);
            break;
        case 2: {
            std::vector<std::string> items;
            const int count = in.ConsumeIntegralInRange(0, kMaxItems);
            for (int i = 0; i < count; ++i) items.push_back(in.ConsumeRandomLengthString(kMaxText));
            CheckDeviation(items, point);
            break;
        }
        case 3:
            CheckList(in, point);
            break;
    }
    return 0;
}
