// Reading a record's text back and checking it: the page, every field's
// text, the list and the decimal symbol are read from the record, the
// calculation runs again with the same core, and every result line and the
// integrity mark are compared with what the record holds. Nothing of the
// running program changes: the decimal separator a calculation sets is
// put back, and the pages' own records are not touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "form/CalculationRecord.h"

namespace borvanto {

// A record's text as read back.
struct ReadRecord {
    CalculationRecord record;         // what the calculation read and wrote, as recorded
    std::string id;                   // the ID as the record states it
    std::string mark;                 // the integrity mark's digits as stated, blanks removed
    std::string aboveMark;            // the text the mark covers, each line ended by a line feed
    std::vector<std::string> lines;   // every line of the record, the mark's included
    std::size_t firstResultLine = 0;  // the index in `lines` of the first result line
};

// Reads a record; a text that is none, or is cut short, gives the message
// that names what is missing. Line ends may be LF or CR LF; a byte-order
// mark in front and line feeds after the last line are allowed; so are the
// two CRs of line ends converted twice.
std::variant<ReadRecord, std::string> ReadRecordText(std::string_view text);

// The calculation of a record run again from its inputs (page, fields,
// values, decimal symbol): its lines, the box's text it ended with and the
// symbol its lines were written with. The time and version are kept.
CalculationRecord RecalculatedRecord(const CalculationRecord& inputs);

enum class RecordVerdict { Holds, TextChanged, ResultsDiffer, NotARecord };

// A result line that differs: where ("Zeile 27"), as recorded, as computed
// again ("" where one of the two has no such line).
struct RecordDifference {
    std::string line;
    std::string recorded;
    std::string computed;
};

struct RecordCheck {
    RecordVerdict verdict = RecordVerdict::NotARecord;
    std::optional<std::string> id;
    std::optional<std::string> version;
    bool markHolds = false;
    std::vector<RecordDifference> differences;  // the first ones, in order
    std::string message;                        // the text of the check's box
};

// At most this many differences are listed.
inline constexpr std::size_t kDifferencesListed = 10;
// A text of this many lines or more is no record: so many lines would be a
// record of some four million values, and reading one back holds each line.
inline constexpr std::size_t kRecordLineLimit = std::size_t{1} << 22;

RecordCheck CheckRecord(std::string_view text);
// The check of a record already read back, for a caller that has read it.
RecordCheck CheckRecord(const ReadRecord& read);

// The verdict's name in the driver's answers: "holds", "textChanged", ...
const char* VerdictName(RecordVerdict verdict);

}  // namespace borvanto
