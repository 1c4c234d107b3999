/*
 * Lays a finished calculation out as text, taking captions, units and order from the form
 * description. ContentLines walks the page's group boxes and builds the body, IdOf hashes that
 * body, and RecordLines sets title and ID above it before hashing the whole for the closing mark.
 * Controls are addressed by their index in Form1, which serves the control and the link table
 * alike. No state is kept between calls, so equal records give equal text.
 */
#include "form/CalculationRecord.h"

#include <cctype>
#include <cstdio>
#include <string_view>

#include "form/Sha256.h"
#include "form/Unit1Form.h"

namespace borvanto {

namespace {

using form::ControlClass;
using form::ControlDesc;

std::span<const ControlDesc> Controls() {
    return form::Form1Controls();
}

std::size_t Parent(std::size_t index) {
    return form::Form1().links[index].parent;
}

// Finds direct children only, in index order. That order becomes the order of groups and fields in
// the record, so rearranging the form description changes the text, the ID and the mark.
std::vector<std::size_t> ChildrenOf(std::size_t parent, ControlClass cls) {
    std::vector<std::size_t> children;
    for (std::size_t i = 0; i < Controls().size(); ++i) {
        if (Parent(i) == parent && Controls()[i].cls == cls) children.push_back(i);
    }
    return children;
}

bool Holds(std::size_t group, ControlClass cls) {
    return !ChildrenOf(group, cls).empty();
}

// Drops trailing blanks so that FieldLineBefore can add exactly one, however the caption is
// padded.
std::string_view TrimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The label that names a field.
const ControlDesc* CaptionOf(std::size_t field) {
    for (std::size_t i = 0; i < Controls().size(); ++i) {
        if (form::Form1().links[i].focusControl == field) return &Controls()[i];
    }
    // A field without a label is no error: its line then starts with the control's name and
    // carries no unit.
    return nullptr;
}

// The unit of a field: the nearest label right of it, on its caption's line,
// that names no field itself.
const ControlDesc* UnitOf(std::size_t field, const ControlDesc& caption) {
    const ControlDesc& f = Controls()[field];
    const ControlDesc* unit = nullptr;
    for (std::size_t i : ChildrenOf(Parent(field), ControlClass::Label)) {
        const ControlDesc& l = Controls()[i];
        // A label tied to a control is the caption of a field; without this test the next field's
        // caption on the same line could pass for a unit.
        if (form::Form1().links[i].focusControl != form::kNoControl) continue;
        // Tops must match exactly, so a label one pixel off its line is not found. For a field at
        // left 100 with width 50, a label at 149 is skipped and one at 150 counts.
        if (l.top != caption.top || l.left < f.left + f.width) continue;
        if (unit == nullptr || l.left < unit->left) unit = &l;
    }
    return unit;
}

// Null means the calculation did not read the field, and its line is left out; a field read as
// empty text still gets one. The pointer leads into the record and is valid only as long as its
// fields stay unchanged.
const std::string* TextRead(const CalculationRecord& record, std::size_t field) {
    for (const auto& [index, text] : record.fields) {
        if (index == field) return &text;
    }
    return nullptr;
}

void FieldLines(const CalculationRecord& record, std::size_t group, std::vector<std::string>& out) {
    for (std::size_t field : GroupFields(group)) {
        const std::string* text = TextRead(record, field);
        if (text == nullptr) continue;
        out.push_back(FieldLineBefore(field) + *text + FieldLineAfter(field));
    }
}

void ValueLines(const CalculationRecord& record, std::vector<std::string>& out) {
    out.emplace_back(kValuesUnitLine);
    out.push_back(std::string(kValueCountLabel) + std::to_string(record.values.size()));
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        out.push_back(ValueLabel(i + 1) + record.values[i]);
    }
}

void ResultLines(const CalculationRecord& record, std::vector<std::string>& out) {
    out.insert(out.end(), record.lines.begin(), record.lines.end());
    // Lines come before the message because a calculation can append some of them and then fail.
    if (!record.message) return;
    // A box's text of several lines keeps them.
    std::string_view rest = *record.message;
    std::string prefix(kBoxTextLabel);
    // Takes CR LF, a lone CR or a lone LF as one break each. "A\r\nB" gives "Fehlermeldung: A" and
    // then "B" indented by two blanks.
    for (;;) {
        const std::size_t end = rest.find_first_of("\r\n");
        out.push_back(prefix + std::string(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(rest.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
        prefix = "  ";
    }
}

// The lines from the time down to the end mark: what the ID covers.
std::vector<std::string> ContentLines(const CalculationRecord& record) {
    std::vector<std::string> out;
    out.push_back(std::string(kRecordTimeLabel) + Iso8601(record.time));
    out.emplace_back(Controls()[record.page].text);
    const std::vector<std::string> formulas = FormulaLines(record.page);
    if (!formulas.empty()) {
        out.emplace_back(kFormulasLabel);
        for (const std::string& formula : formulas) out.push_back("  " + formula);
    }
    out.push_back(std::string(kDecimalSymbolLabel) + DecimalSymbolName(record.decimalPoint));
    for (std::size_t group : RecordGroups(record.page)) {
        out.emplace_back();
        switch (KindOf(group)) {
            case GroupKind::Results:
                out.emplace_back(kResultsHeading);
                ResultLines(record, out);
                break;
            case GroupKind::Values:
                out.emplace_back(Controls()[group].text);
                ValueLines(record, out);
                break;
            case GroupKind::Fields:
                out.emplace_back(Controls()[group].text);
                FieldLines(record, group, out);
                break;
        }
    }
    out.emplace_back();
    for (std::string_view sign : kSignLines) out.emplace_back(sign);
    out.emplace_back(kRecordEnd);
    return out;
}

// Ends the last line with a line feed too. Both hashes run over this form, so changing it changes
// each ID and mark.
std::string Joined(const std::vector<std::string>& lines, std::size_t from) {
    std::size_t size = 0;
    for (std::size_t i = from; i < lines.size(); ++i) size += lines[i].size() + 1;
    std::string text;
    text.reserve(size);
    for (std::size_t i = from; i < lines.size(); ++i) {
        text += lines[i];
        text += '\n';
    }
    return text;
}

// For 5 March 2026, 14:07:09, the stamp is "BV-20260305-140709-". The content must not include the
// ID line, as a digest cannot cover itself.
std::string IdOf(const LocalTime& t, const std::vector<std::string>& content) {
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "BV-%04d%02d%02d-%02d%02d%02d-", t.year, t.month, t.day,
                  t.hour, t.minute, t.second);
    std::string id = stamp;
    const std::string digest = Sha256Hex(Joined(content, 0));
    for (std::size_t i = 0; i < 6; ++i) {
        id += static_cast<char>(std::toupper(static_cast<unsigned char>(digest[i])));
    }
    return id;
}

}  // namespace

std::vector<std::string> ResultSectionLines(const CalculationRecord& record) {
    std::vector<std::string> out;
    ResultLines(record, out);
    return out;
}

std::string ValueLabel(std::size_t number) {
    return "Wert " + std::to_string(number) + " = ";
}

std::string DecimalSymbolName(char symbol) {
    if (symbol == '.') return "Punkt";
    if (symbol == ',') return "Komma";
    return std::string("„") + symbol + "“";
}

// Pages are told apart by control name, not by caption. The texts repeat by hand what the
// calculations do, so a changed formula or rounding scale there needs a change here.
std::vector<std::string> FormulaLines(std::size_t page) {
    const std::string_view name = Controls()[page].name;
    // In the record's notation, in the order and grouping the calculation
    // applies them; "·" multiplies, "/" divides the whole term to its left.
    if (name == "TabSheet1") {
        return {
            "c(Titrand) = m / M / V(gesamt), für m(min) und m(max)",
            "V(Titrator) = V(Probe) · c(Titrand) / (n(Titrand) / n(Titrator)) / (f · c(Titrator))",
            "gezeigt: c(Titrand) auf 7, V(Titrator) auf 5 Dezimalen gerundet; ml = Liter · 1000",
        };
    }
    if (name == "TabSheet3") {
        return {
            "n(Titrand) = c(Titrator) · f · V(Titrator) · (n(Titrand) / n(Titrator))",
            "c(Titrand) = n(Titrand) / V(Probe)",
            "m(Titrand) = n(Titrand) · (V(gesamt) / V(Probe)) · M",
            "gezeigt: mg = m(Titrand) auf 7 Dezimalen gerundet · 1000",
        };
    }
    if (name == "TabSheet2") {
        return {
            "Mittelwert = (x1 + x2 + ... + xn) / n",
            "Standardabweichung = Wurzel(((x1 - Mittelwert)^2 + ... + (xn - Mittelwert)^2) / (n - "
            "1))",
            "jeder Wert als Gleitkommazahl doppelter Genauigkeit gelesen",
        };
    }
    return {};
}

std::string FieldLineBefore(std::size_t field) {
    const ControlDesc* caption = CaptionOf(field);
    return std::string(caption ? TrimmedRight(caption->text) : Controls()[field].name) + " ";
}

std::string FieldLineAfter(std::size_t field) {
    const ControlDesc* caption = CaptionOf(field);
    const ControlDesc* unit = caption ? UnitOf(field, *caption) : nullptr;
    return unit ? " " + std::string(unit->text) : std::string();
}

std::vector<std::size_t> RecordGroups(std::size_t page) {
    return ChildrenOf(page, ControlClass::GroupBox);
}

// The order of the tests decides mixed groups: a memo outranks a list, and a list outranks edits.
// An edit beside the list therefore gets no line in the record.
GroupKind KindOf(std::size_t group) {
    if (Holds(group, ControlClass::Memo)) return GroupKind::Results;
    if (Holds(group, ControlClass::ListBox)) return GroupKind::Values;
    return GroupKind::Fields;
}

std::vector<std::size_t> GroupFields(std::size_t group) {
    return ChildrenOf(group, ControlClass::Edit);
}

// The 64 digits become 16 groups with 15 blanks between them, 79 characters in all.
std::string RecordMark(std::string_view textAboveMark) {
    const std::string digest = Sha256Hex(textAboveMark);
    std::string mark;
    for (std::size_t i = 0; i < digest.size(); i += 4) {
        if (i != 0) mark += ' ';
        mark += digest.substr(i, 4);
    }
    return mark;
}

std::string RecordId(const CalculationRecord& record) {
    return IdOf(record.time, ContentLines(record));
}

std::vector<std::string> RecordLines(const CalculationRecord& record) {
    std::vector<std::string> content = ContentLines(record);
    std::vector<std::string> out;
    out.reserve(content.size() + 3);
    out.emplace_back(std::string(form::Form1Properties().caption) + " v" + record.version);
    // The ID has to be taken before the loop below moves the lines out of content.
    out.push_back(std::string(kRecordIdLabel) + IdOf(record.time, content));
    for (std::string& line : content) out.push_back(std::move(line));
    // The text is joined before the mark is appended, so the mark covers the title and ID lines
    // but not itself. The version stands only in the title: records differing in nothing else
    // share an ID but not a mark.
    out.push_back(std::string(kMarkLabel) + RecordMark(Joined(out, 0)));
    return out;
}

std::string RecordText(const CalculationRecord& record) {
    std::string text = Joined(RecordLines(record), 0);
    // Removes the line feed after the mark line. The one before that line belongs to the text the
    // mark was computed over.
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace borvanto
