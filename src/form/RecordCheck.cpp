/*
 * Reads a calculation's record back from its text, calculates it again from the inputs it states
 * and reports whether the text is still what the program writes. ReadRecordText takes the text
 * apart from top to bottom and gives either a ReadRecord or a sentence saying what stopped it.
 * RecalculatedRecord runs the page's calculation on those inputs, and CheckRecord compares results
 * and checksum and words the verdict. Differing results outrank a failed checksum; the record
 * holds when both agree. The calculation depends on a decimal separator kept outside these
 * functions, which is set for the run and restored afterwards.
 */
#include "form/RecordCheck.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/CalculationPages.h"
#include "form/ErrorBoxText.h"
#include "form/InvalidValueBox.h"
#include "form/Sha256.h"
#include "form/Unit1Form.h"
#include "numbers/DecimalPoint.h"

namespace borvanto {

namespace {

using form::ControlClass;

std::string Quoted(std::string_view text) {
    return "„" + std::string(text) + "“";
}

std::string ProgramName() {
    return std::string(form::Form1Properties().caption);
}

// Words the refusals that follow once the first line has been recognised; `missing` completes the
// sentence and brings its own full stop.
std::string NotARecord(std::string_view missing) {
    return "Der Text ist kein vollständiges Protokoll von " + ProgramName() + ": " +
           std::string(missing);
}

std::string_view WithoutByteOrderMark(std::string_view text) {
    // Some editors put this mark in front of UTF-8 text; left there, it would keep the first line
    // from starting with the program's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    return text;
}

// The text without the line ends after its last line.
std::string_view Trimmed(std::string_view text) {
    // An empty text, or one of nothing but line ends, gives npos and so an empty view.
    const std::size_t last = text.find_last_not_of("\r\n");
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// A line without the CRs before its LF. A file whose line ends were
// converted twice has two; no line the program writes ends with one.
std::string_view WithoutCr(std::string_view line) {
    while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

std::string_view FirstLine(std::string_view text) {
    return WithoutCr(text.substr(0, text.find('\n')));
}

std::string_view LastLine(std::string_view text) {
    // Expects trimmed text: after a line feed at the very end it would find an empty line.
    const std::size_t end = text.rfind('\n');
    return text.substr(end == std::string_view::npos ? 0 : end + 1);
}

// The trimmed text cut into lines.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    std::size_t start = 0;
    // With <= an empty last line still counts: "a" and a line feed give "a" and "", and an empty
    // text gives one empty line, so the result has at least one element. Without a further line
    // feed, end is the text's size and start goes one past it, which ends the loop.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.emplace_back(WithoutCr(text.substr(start, end - start)));
        start = end + 1;
    }
    return lines;
}

std::optional<char> SymbolNamed(std::string_view name) {
    if (name == "Punkt") return '.';
    if (name == "Komma") return ',';
    // Other symbols stand between quotation marks. Each mark takes three bytes in UTF-8, so the
    // name has to be 7 bytes long with the symbol at index 3; a symbol of more than one byte gives
    // none.
    const std::string open = "„";
    const std::string close = "“";
    if (name.size() == open.size() + 1 + close.size() && name.starts_with(open) &&
        name.ends_with(close))
        return name[open.size()];
    return std::nullopt;
}

std::optional<std::size_t> PageCaptioned(std::string_view caption) {
    const auto controls = form::Form1Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // The class is tested as well, because a control that is no page may carry the same text.
        if (controls[i].cls == ControlClass::TabSheet && controls[i].text == caption) return i;
    }
    return std::nullopt;
}

// What follows the first "= " of a line, or the whole line without one: a
// field's or value's text where its label was changed.
std::string_view AfterEquals(std::string_view line) {
    const std::size_t at = line.find("= ");
    return at == std::string_view::npos ? line : line.substr(at + 2);
}

// The text between a field's label and its unit; where the label was
// changed, what follows its "= ", the unit taken away as well.
std::string_view Between(std::string_view line, std::string_view before, std::string_view after) {
    // With "L = " before and " m" after, both "L = 2.5 m" and "Length = 2.5 m" give "2.5". A line
    // that lacks the unit keeps all that follows its label.
    if (line.starts_with(before)) {
        line.remove_prefix(before.size());
    } else {
        line = AfterEquals(line);
    }
    if (!after.empty() && line.ends_with(after)) line.remove_suffix(after.size());
    return line;
}

// A group's lines: from `at` up to the next blank line or the end mark.
struct Section {
    // The group's heading; its entries start at begin + 1.
    std::size_t begin;
    // One past the group's last line; equal to begin when no line was left.
    std::size_t end;
};

// Moves `at` to the end of the group, so that the next call finds the following one; several blank
// lines in a row count as one gap. The line at `last` itself is not read.
Section NextSection(const std::vector<std::string>& lines, std::size_t& at, std::size_t last) {
    while (at < last && lines[at].empty()) ++at;
    Section s{at, at};
    while (s.end < last && !lines[s.end].empty()) ++s.end;
    at = s.end;
    return s;
}

// Adds the group's fields to the record in the order GroupFields gives them, and returns a refusal
// or, on success, none. The section needs at least its heading, since `count` would wrap around
// for an empty one; ReadRecordText refuses such a section before it calls.
std::optional<std::string> ReadFields(const std::vector<std::string>& lines, Section s,
                                      std::size_t group, CalculationRecord& record) {
    const std::vector<std::size_t> fields = GroupFields(group);
    const std::size_t count = s.end - s.begin - 1;
    std::size_t next = s.begin + 1;
    for (std::size_t k = 0; k < fields.size(); ++k) {
        const std::string before = FieldLineBefore(fields[k]);
        const std::string after = FieldLineAfter(fields[k]);
        // The search starts after the line taken last, so lines in between that belong to no field
        // are passed over.
        std::size_t found = next;
        while (found < s.end && !lines[found].starts_with(before)) ++found;
        if (found == s.end) {
            // A label changed: the line in the field's place, when the group
            // has one line for each field.
            if (count != fields.size()) {
                const std::string_view label =
                    std::string_view(before).substr(0, before.size() - 1);
                return NotARecord("die Zeile des Feldes " + Quoted(label) + " fehlt.");
            }
            // The heading stands at begin, so with begin 10 the third field (k = 2) is at index
            // 13. The place tells the field only while the group has as many lines as fields,
            // hence the test on `count`.
            found = s.begin + 1 + k;
        }
        record.fields.emplace_back(fields[k], std::string(Between(lines[found], before, after)));
        next = found + 1;
    }
    return std::nullopt;
}

void ReadValues(const std::vector<std::string>& lines, Section s, CalculationRecord& record) {
    std::size_t at = s.begin + 1;
    // The unit line and the count line may each be absent, so the values start after whichever is
    // there. How many values are read follows from the lines left, not from the count stated.
    if (at < s.end && lines[at] == kValuesUnitLine) ++at;
    if (at < s.end && lines[at].starts_with(kValueCountLabel)) ++at;
    record.values.reserve(s.end - at);
    // Labels are numbered from 1. A line whose label does not fit its number is still read, by
    // what follows its "= ".
    for (std::size_t number = 1; at < s.end; ++at, ++number) {
        record.values.emplace_back(Between(lines[at], ValueLabel(number), {}));
    }
}

template <class Fields, std::size_t N>
Fields FieldsOf(const CalculationRecord& record, const std::array<PageField<Fields>, N>& page) {
    Fields fields;
    for (const PageField<Fields>& f : page) {
        // The text from the form description comes first, so a field the record does not hold is
        // calculated as an untouched field of the form would be.
        fields.*f.member = std::string(form::Form1Controls()[f.field.Index()].text);
        for (const auto& [index, text] : record.fields) {
            if (index == f.field.Index()) fields.*f.member = text;
        }
    }
    return fields;
}

// Restores the decimal separator a calculation may set.
class DecimalPointKept {
  public:
    DecimalPointKept() : kept_(DecimalPoint()) {}
    ~DecimalPointKept() { SetDecimalPoint(kept_); }
    // A copy would restore the separator a second time, perhaps after it had been set anew.
    DecimalPointKept(const DecimalPointKept&) = delete;
    DecimalPointKept& operator=(const DecimalPointKept&) = delete;

  private:
    char kept_;
};

std::string Lines(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " Ergebniszeile" : " Ergebniszeilen");
}

std::string LineName(std::size_t index) {
    // Indexes count from 0, the lines a reader sees from 1: index 9 is "Zeile 10".
    return "Zeile " + std::to_string(index + 1);
}

// A result line is never empty: an empty one is one the text lacks.
std::string Shown(const std::string& line) {
    return line.empty() ? std::string("(fehlt)") : Quoted(line);
}

// The sentence stops short of "überein", which CheckRecord adds after "Zeichen für Zeichen". It
// begins with a small letter because one of its two uses stands in mid-sentence.
std::string Recomputed(std::size_t count) {
    return count == 1 ? "die Ergebniszeile wurde neu berechnet und stimmt"
                      : "alle " + Lines(count) + " wurden neu berechnet und stimmen";
}

}  // namespace

// A ReadRecord means that the text could be taken apart, not that it is unchanged: a complete but
// wrong checksum passes here and is judged in CheckRecord. The tests run in order, and the first
// to fail supplies the message.
std::variant<ReadRecord, std::string> ReadRecordText(std::string_view text) {
    // The first and the last line are looked at before the text is cut
    // into lines, so that a large file that is no record, or one cut short,
    // is refused at once.
    text = WithoutByteOrderMark(text);
    const std::string head = ProgramName() + " v";
    if (!FirstLine(text).starts_with(head)) {
        return "Der Text ist kein Protokoll von " + ProgramName() +
               ": seine erste Zeile ist nicht " + Quoted(head + "…") + ".";
    }
    text = Trimmed(text);
    if (!LastLine(text).starts_with(kMarkLabel)) {
        return NotARecord("die letzte Zeile " + Quoted(std::string(kMarkLabel) + "…") +
                          " fehlt, der Text ist abgeschnitten.");
    }
    // Each line read costs a string: a text of more lines than any record
    // has (one a value, a few dozen besides) is refused before it is cut.
    if (static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) >= kRecordLineLimit) {
        // Line feeds are counted, one fewer than there are lines: a text of exactly
        // kRecordLineLimit lines gets through, one line more is refused.
        return NotARecord("der Text hat mehr als " + std::to_string(kRecordLineLimit) +
                          " Zeilen, mehr als ein Protokoll hat.");
    }
    ReadRecord read;
    read.lines = LinesOf(text);
    const std::vector<std::string>& lines = read.lines;
    // This is the first line tested above, so it is at least as long as `head` and substr stays in
    // range.
    read.record.version = lines[0].substr(head.size());
    // Trimming made the mark the last line. A text of a single line has markLine 0 and is refused
    // before markLine - 1 could wrap around.
    const std::size_t markLine = lines.size() - 1;
    if (markLine < 1 || lines[markLine - 1] != kRecordEnd) {
        return NotARecord("die Zeile " + Quoted(kRecordEnd) + " vor der Prüfsumme fehlt.");
    }
    const std::size_t endLine = markLine - 1;
    // Blanks between the digits are dropped and A to F made small, so "79D5 D3" becomes "79d5d3".
    // Other characters stay as they are, so that a damaged mark is not mended on the way to the
    // comparison.
    for (char c : std::string_view(lines.back()).substr(kMarkLabel.size())) {
        if (c != ' ') read.mark += static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
    }
    // Fewer digits than SHA-256 has, all of them hexadecimal: the text ends
    // inside its mark.
    if (read.mark.size() < 64 &&
        read.mark.find_first_not_of("0123456789abcdef") == std::string::npos) {
        // A short mark holding a character that is no hexadecimal digit does not end here; it goes
        // on to the comparison in CheckRecord.
        return NotARecord("die Prüfsumme hat nur " + std::to_string(read.mark.size()) +
                          " von 64 Ziffern, der Text ist abgeschnitten.");
    }
    std::size_t size = 0;
    for (std::size_t i = 0; i < markLine; ++i) size += lines[i].size() + 1;
    read.aboveMark.reserve(size);
    // The checksum is taken over the lines joined again with single line feeds, without byte order
    // mark or CRs, so a file whose line ends were converted gives the same bytes. The mark's own
    // line stays out.
    for (std::size_t i = 0; i < markLine; ++i) {
        read.aboveMark += lines[i];
        read.aboveMark += '\n';
    }

    // The count is tested first, because lines[1] to lines[3] are read below without a further
    // test.
    if (lines.size() < 5 || !lines[1].starts_with(kRecordIdLabel)) {
        return NotARecord("die Zeile " + Quoted(std::string(kRecordIdLabel) + "…") + " fehlt.");
    }
    read.id = lines[1].substr(kRecordIdLabel.size());
    if (!lines[2].starts_with(kRecordTimeLabel)) {
        return NotARecord("die Zeile " + Quoted(std::string(kRecordTimeLabel) + "…") + " fehlt.");
    }
    const std::string_view time = std::string_view(lines[2]).substr(kRecordTimeLabel.size());
    const auto parsed = ParseIso8601(time);
    if (!parsed) {
        return NotARecord("die Zeit " + Quoted(time) +
                          " ist kein Zeitpunkt der Form „2027-01-04 19:59:45 +01:00“.");
    }
    read.record.time = *parsed;
    const auto page = PageCaptioned(lines[3]);
    if (!page) return NotARecord("die Seite " + Quoted(lines[3]) + " gibt es nicht.");
    read.record.page = *page;

    std::size_t at = 4;
    bool symbolRead = false;
    // The head runs from below the page's caption to the first blank line. Entries other than the
    // decimal symbol are passed over here, but the symbol has to be there, as the calculation is
    // run with it.
    for (; at < endLine && !lines[at].empty(); ++at) {
        if (!lines[at].starts_with(kDecimalSymbolLabel)) continue;
        const std::string_view name =
            std::string_view(lines[at]).substr(kDecimalSymbolLabel.size());
        const auto symbol = SymbolNamed(name);
        if (!symbol)
            return NotARecord("das Dezimaltrennzeichen " + Quoted(name) + " ist unbekannt.");
        read.record.decimalPoint = *symbol;
        symbolRead = true;
    }
    if (!symbolRead) {
        return NotARecord("die Zeile " + Quoted(std::string(kDecimalSymbolLabel) + "…") +
                          " fehlt.");
    }

    bool resultsRead = false;
    // `at` carries over from group to group, so they are read in the order RecordGroups gives. A
    // group is known by its place; its heading is not compared with the caption.
    for (std::size_t group : RecordGroups(read.record.page)) {
        const Section s = NextSection(lines, at, endLine);
        const std::string_view caption = form::Form1Controls()[group].text;
        // The lines to sign where the results belong: the results are
        // missing, not to be read from those lines.
        const bool signLinesInstead = KindOf(group) == GroupKind::Results && s.begin != s.end &&
                                      lines[s.begin] == kSignLines[0];
        if (s.begin == s.end || signLinesInstead) {
            return NotARecord(
                "die Gruppe " +
                Quoted(KindOf(group) == GroupKind::Results ? kResultsHeading : caption) +
                " fehlt.");
        }
        switch (KindOf(group)) {
            case GroupKind::Fields:
                // The string becomes the variant's refusal; what was read so far is dropped.
                if (auto missing = ReadFields(lines, s, group, read.record)) return *missing;
                break;
            case GroupKind::Values:
                ReadValues(lines, s, read.record);
                break;
            case GroupKind::Results:
                // An index from 0 into the text's lines. CheckRecord adds a difference's offset to
                // it to name the line.
                read.firstResultLine = s.begin + 1;
                read.record.lines.assign(lines.begin() + static_cast<std::ptrdiff_t>(s.begin + 1),
                                         lines.begin() + static_cast<std::ptrdiff_t>(s.end));
                resultsRead = true;
                break;
        }
    }
    // Reached when the page's groups include no results; without this test CheckRecord would
    // compare against an empty list.
    if (!resultsRead) return NotARecord("die Gruppe " + Quoted(kResultsHeading) + " fehlt.");
    return read;
}

// Works on a copy: page, time, version, fields and values stay as read, while lines, message and
// decimal symbol are made anew.
CalculationRecord RecalculatedRecord(const CalculationRecord& inputs) {
    CalculationRecord out = inputs;
    out.lines.clear();
    out.message.reset();
    // Created before the separator is set and destroyed after `out` is complete, also when
    // something throws.
    const DecimalPointKept kept;
    SetDecimalPoint(inputs.decimalPoint);
    const LineSink sink = [&out](const std::string& line) { out.lines.push_back(line); };
    const std::string_view page = form::Form1Controls()[inputs.page].name;
    try {
        // Holds what a calculation hands back as invalid, which then becomes the record's message.
        // A page with none of the three names leaves both lines and message empty.
        std::optional<std::string> invalid;
        if (page == "TabSheet1") invalid = CalculateVolume(FieldsOf(inputs, kVolumePage), sink);
        if (page == "TabSheet3") invalid = CalculateMass(FieldsOf(inputs, kMassPage), sink);
        if (page == "TabSheet2") CalculateDeviation(inputs.values, sink);
        if (invalid) out.message = InvalidValueMessage(*invalid);
    } catch (...) {
        // A calculation that fails is a result as well: its error text becomes the message, and
        // the lines written before the failure stay.
        out.message = ErrorBoxText(ErrorMessage(std::current_exception()));
    }
    // Has to be read before `kept` restores the old separator, because the calculation may have
    // changed the one set above.
    out.decimalPoint = DecimalPoint();
    return out;
}

const char* VerdictName(RecordVerdict verdict) {
    switch (verdict) {
        case RecordVerdict::Holds:
            return "holds";
        case RecordVerdict::TextChanged:
            return "textChanged";
        case RecordVerdict::ResultsDiffer:
            return "resultsDiffer";
        case RecordVerdict::NotARecord:
            return "notARecord";
    }
    // Reached for a value that no case names.
    return "notARecord";
}

RecordCheck CheckRecord(std::string_view text) {
    auto result = ReadRecordText(text);
    if (auto* missing = std::get_if<std::string>(&result)) {
        RecordCheck check;
        // Nothing could be read, so the message alone is filled in; the other members stay as a
        // new RecordCheck has them.
        check.message = std::move(*missing);
        return check;
    }
    return CheckRecord(std::get<ReadRecord>(result));
}

RecordCheck CheckRecord(const ReadRecord& read) {
    RecordCheck check;
    check.id = read.id;
    check.version = read.record.version;
    check.markHolds = Sha256Hex(read.aboveMark) == read.mark;

    const CalculationRecord again = RecalculatedRecord(read.record);
    // The recorded lines are everything below the results heading, so they are compared with the
    // whole section as it would be written, not with again.lines.
    const std::vector<std::string> computed = ResultSectionLines(again);
    const std::vector<std::string>& recorded = read.record.lines;
    std::size_t differing = 0;
    // Runs to the end of the longer list, and a line that one side lacks counts as a difference.
    // With 5 recorded and 7 computed lines, the first five equal, `differing` is 2 and the
    // recorded side of both is empty.
    for (std::size_t i = 0; i < std::max(computed.size(), recorded.size()); ++i) {
        const bool inRecord = i < recorded.size();
        const bool inComputed = i < computed.size();
        if (inRecord && inComputed && recorded[i] == computed[i]) continue;
        ++differing;
        // Caps the list but not the count, so `differing` stays exact for a long record.
        if (check.differences.size() < kDifferencesListed) {
            check.differences.push_back({LineName(read.firstResultLine + i),
                                         inRecord ? recorded[i] : std::string(),
                                         inComputed ? computed[i] : std::string()});
        }
    }

    std::string& m = check.message;
    m = "Protokoll " + read.id + "\n\n";
    // Tested before the checksum: results that do not follow from the inputs decide the verdict
    // even where the checksum holds.
    if (differing != 0) {
        check.verdict = RecordVerdict::ResultsDiffer;
        m += "Die neu berechneten Ergebnisse weichen vom Protokoll ab (" + Lines(differing) + "):";
        constexpr std::size_t kShown = 3;
        for (std::size_t i = 0; i < std::min(kShown, check.differences.size()); ++i) {
            const RecordDifference& d = check.differences[i];
            m += "\n\n" + d.line + ":\n  im Protokoll: " + Shown(d.recorded) +
                 "\n  neu berechnet: " + Shown(d.computed);
        }
        // With 5 differing lines, three are shown and "2 weitere" are mentioned.
        if (differing > kShown)
            m += "\n\n… und " + std::to_string(differing - kShown) + " weitere.";
        m += check.markHolds ? "\n\nDie Prüfsumme stimmt."
                             : "\n\nDie Prüfsumme stimmt nicht: der Text wurde geändert, nachdem "
                               "das Programm ihn erstellt hat.";
    } else if (!check.markHolds) {
        check.verdict = RecordVerdict::TextChanged;
        m += "Die Prüfsumme stimmt nicht: der Text wurde geändert, nachdem das Programm ihn "
             "erstellt hat.\n\n";
        // The record the program writes for the inputs read: the first line
        // where the text is not that record, the mark's line left out.
        const std::vector<std::string> expected = RecordLines(again);
        const std::vector<std::string>& given = read.lines;
        // The ID follows from the other lines, so it is named only where
        // every other line is as written.
        const std::size_t common = std::min(given.size(), expected.size()) - 1;
        // `common` leaves out the mark's line: with 40 lines given and 38 expected it is 37, and
        // indexes 0 to 36 are compared, index 1 being passed over.
        std::size_t first = 0;
        while (first < common && (first == 1 || given[first] == expected[first])) ++first;
        // All other lines agree in text and number, so the ID that was passed over can now be
        // named as the one that differs.
        if (first == common && given.size() == expected.size() && given[1] != expected[1])
            first = 1;
        const bool sameLength = given.size() == expected.size();
        if (first == common && sameLength) {
            m += "Alle anderen Zeilen sind so, wie das Programm sie schreibt: geändert wurde die "
                 "Prüfsumme selbst oder die Versionsangabe in Zeile 1.";
        } else if (first == 1 && sameLength &&
                   std::equal(given.begin() + 2, given.end() - 1, expected.begin() + 2)) {
            m += "Die Protokoll-ID passt nicht zum Inhalt: geändert wurde die ID selbst oder ein "
                 "Eintrag, den sie erfasst (die Zeit oder eine Eingabe, die die Ergebnisse nicht "
                 "ändert).";
        } else {
            // When the lengths differ, `first` may have reached `common`. That is the last index
            // of the shorter list, so both look-ups stay in range.
            m += LineName(first) +
                 " kann nicht die ursprüngliche sein:\n  im Protokoll: " + Quoted(given[first]) +
                 "\n  erwartet: " + Quoted(expected[first]);
        }
        // This branch is reached only with no differing result line, so the results can be
        // confirmed although the text was changed.
        m += "\n\nDie Ergebnisse folgen dennoch aus den Eingaben: " + Recomputed(computed.size()) +
             " Zeichen für Zeichen überein.";
    } else {
        check.verdict = RecordVerdict::Holds;
        std::string done = Recomputed(computed.size());
        // Recomputed starts with "die" or "alle", so the first byte is a small ASCII letter and
        // the sum gives "Die" or "Alle".
        done[0] = static_cast<char>(done[0] - 'a' + 'A');
        m += done +
             " Zeichen für Zeichen mit dem Protokoll überein.\nDie Prüfsumme stimmt: der "
             "Text ist der, den das Programm erstellt hat.";
    }
    // Added whatever the verdict, because the calculation and the expected lines are this
    // version's, not those of the version the record names.
    if (read.record.version != BORVANTO_VERSION) {
        m += "\n\nDas Protokoll stammt von Version " + read.record.version +
             ", geprüft hat Version " BORVANTO_VERSION ".";
    }
    return check;
}

}  // namespace borvanto
