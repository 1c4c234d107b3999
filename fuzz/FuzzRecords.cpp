// libFuzzer target for the record reader and its check: arbitrary bytes, as
// a user may paste them into "Protokoll prüfen…" or open them as a file.
//
// Checked besides the sanitizers: nothing is thrown out of the check; a text
// the reader refuses is no record and says why; a text it reads is
// recalculated and every verdict agrees with the mark and the differences
// found; the same text is checked the same way again; the decimal separator
// is as it was; the inputs read, written again as a record, check as one
// that holds; and the record opened as "Protokoll öffnen…" opens it, an
// error of its calculation ending as a front end ends it, makes a record of
// its page that holds.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <variant>

#include "FuzzChecks.h"
#include "form/CalculationRecord.h"
#include "form/MemoryFormView.h"
#include "form/RecordCheck.h"
#include "form/RunHandler.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"
#include "numbers/FloatSettings.h"

namespace {

using borvanto::RecordVerdict;
using borvanto::fuzz::Expect;

bool SameCheck(const borvanto::RecordCheck& a, const borvanto::RecordCheck& b) {
    if (a.verdict != b.verdict || a.id != b.id || a.version != b.version ||
        a.markHolds != b.markHolds || a.message != b.message ||
        a.differences.size() != b.differences.size())
        return false;
    for (std::size_t i = 0; i < a.differences.size(); ++i) {
        const auto& x = a.differences[i];
        const auto& y = b.differences[i];
        if (x.line != y.line || x.recorded != y.recorded || x.computed != y.computed) return false;
    }
    return true;
}

borvanto::RecordCheck Checked(std::string_view text) {
    try {
        return borvanto::CheckRecord(text);
    } catch (...) {
        borvanto::fuzz::Fail("the check threw", text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    borvanto::ResetFloatingPoint();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Either symbol may be in force when the user checks.
    const char point = size % 2 == 0 ? '.' : ',';
    borvanto::SetDecimalPoint(point);

    const borvanto::RecordCheck check = Checked(text);
    Expect(borvanto::DecimalPoint() == point, "the check changed the decimal separator", text);
    Expect(!check.message.empty(), "a check without a message", text);
    const bool isRecord =
        std::holds_alternative<borvanto::ReadRecord>(borvanto::ReadRecordText(text));
    Expect(isRecord == (check.verdict != RecordVerdict::NotARecord),
           "the reader and the check disagree on whether this is a record", text);
    if (!isRecord) {
        Expect(!check.id && !check.version, "no record, yet an ID or version", text);
        return 0;
    }
    Expect(check.id && check.version, "a record without its ID or version", text);
    Expect(check.differences.size() <= borvanto::kDifferencesListed,
           "more differences listed than kDifferencesListed", text);
    switch (check.verdict) {
        case RecordVerdict::Holds:
            Expect(check.markHolds && check.differences.empty(),
                   "holds, yet the mark fails or a line differs", text);
            break;
        case RecordVerdict::TextChanged:
            Expect(!check.markHolds && check.differences.empty(),
                   "text changed, yet the mark holds or a line differs", text);
            break;
        case RecordVerdict::ResultsDiffer:
            Expect(!check.differences.empty(), "results differ, yet none is listed", text);
            break;
        case RecordVerdict::NotARecord:
            break;
    }
    Expect(SameCheck(check, Checked(text)), "the same text is checked differently again", text);

    // The inputs as read, calculated and written by the program: a record
    // that holds.
    const auto read = std::get<borvanto::ReadRecord>(borvanto::ReadRecordText(text));
    const std::string again = borvanto::RecordText(borvanto::RecalculatedRecord(read.record));
    const borvanto::RecordCheck rechecked = Checked(again);
    Expect(rechecked.verdict == RecordVerdict::Holds,
           "the inputs read back, written again, do not hold", [&] {
               borvanto::fuzz::PrintBytes("text", text.data(), text.size());
               borvanto::fuzz::PrintBytes("written again", again.data(), again.size());
               std::fprintf(stderr, "check: %s\n", rechecked.message.c_str());
           });
    Expect(borvanto::DecimalPoint() == point, "the check changed the decimal separator", text);

    borvanto::handlers::ForgetRecords();
    borvanto::MemoryFormView view;
    borvanto::RunHandler([&] { borvanto::handlers::OpenRecord(view, text); },
                         [](const std::string&) {});
    const std::string opened = borvanto::handlers::ActiveRecordText(view).value_or("");
    const borvanto::RecordCheck openedCheck = Checked(opened);
    Expect(openedCheck.verdict == RecordVerdict::Holds, "the record opened does not hold", [&] {
        borvanto::fuzz::PrintBytes("text", text.data(), text.size());
        borvanto::fuzz::PrintBytes("opened", opened.data(), opened.size());
        std::fprintf(stderr, "check: %s\n", openedCheck.message.c_str());
    });
    borvanto::handlers::ForgetRecords();
    borvanto::handlers::ListState() = {};
    return 0;
}
