#include "form/CalculationRecord.h"

#include <string_view>

#include "Version.h"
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

std::string_view TrimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

// The label that names a field.
const ControlDesc* CaptionOf(std::size_t field) {
    for (std::size_t i = 0; i < Controls().size(); ++i) {
        if (form::Form1().links[i].focusControl == field) return &Controls()[i];
    }
    return nullptr;
}

// The unit of a field: the nearest label right of it, on its caption's line,
// that names no field itself.
const ControlDesc* UnitOf(std::size_t field, const ControlDesc& caption) {
    const ControlDesc& f = Controls()[field];
    const ControlDesc* unit = nullptr;
    for (std::size_t i : ChildrenOf(Parent(field), ControlClass::Label)) {
        const ControlDesc& l = Controls()[i];
        if (form::Form1().links[i].focusControl != form::kNoControl) continue;
        if (l.top != caption.top || l.left < f.left + f.width) continue;
        if (unit == nullptr || l.left < unit->left) unit = &l;
    }
    return unit;
}

const std::string* TextRead(const CalculationRecord& record, std::size_t field) {
    for (const auto& [index, text] : record.fields) {
        if (index == field) return &text;
    }
    return nullptr;
}

void FieldLines(const CalculationRecord& record, std::size_t group, std::vector<std::string>& out) {
    for (std::size_t field : ChildrenOf(group, ControlClass::Edit)) {
        const std::string* text = TextRead(record, field);
        if (text == nullptr) continue;
        const ControlDesc* caption = CaptionOf(field);
        std::string line(caption ? TrimmedRight(caption->text) : Controls()[field].name);
        line += " " + *text;
        if (const ControlDesc* unit = caption ? UnitOf(field, *caption) : nullptr) {
            line += " ";
            line += unit->text;
        }
        out.push_back(std::move(line));
    }
}

void ValueLines(const CalculationRecord& record, std::vector<std::string>& out) {
    out.push_back("Anzahl der Werte = " + std::to_string(record.values.size()));
    for (std::size_t i = 0; i < record.values.size(); ++i) {
        out.push_back("Wert " + std::to_string(i + 1) + " = " + record.values[i]);
    }
}

void ResultLines(const CalculationRecord& record, std::vector<std::string>& out) {
    out.emplace_back("Ergebnis");
    out.insert(out.end(), record.lines.begin(), record.lines.end());
    if (!record.message) return;
    // A box's text of several lines keeps them.
    std::string_view rest = *record.message;
    std::string prefix = "Fehlermeldung: ";
    for (;;) {
        const std::size_t end = rest.find_first_of("\r\n");
        out.push_back(prefix + std::string(rest.substr(0, end)));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(rest.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1);
        prefix = "  ";
    }
}

}  // namespace

std::vector<std::string> RecordLines(const CalculationRecord& record) {
    std::vector<std::string> out;
    out.emplace_back(std::string(form::Form1Properties().caption) + " v" BORVANTO_VERSION);
    out.push_back("Berechnet am " + Iso8601(record.time));
    out.emplace_back(Controls()[record.page].text);
    for (std::size_t group : ChildrenOf(record.page, ControlClass::GroupBox)) {
        out.emplace_back();
        if (Holds(group, ControlClass::Memo)) {
            ResultLines(record, out);
            continue;
        }
        out.emplace_back(Controls()[group].text);
        if (Holds(group, ControlClass::ListBox)) {
            ValueLines(record, out);
        } else {
            FieldLines(record, group, out);
        }
    }
    out.emplace_back();
    for (const char* sign : {"Bearbeiter:", "Datum:", "Geprüft:"}) out.emplace_back(sign);
    return out;
}

std::string RecordText(const CalculationRecord& record) {
    std::string text;
    for (const std::string& line : RecordLines(record)) {
        text += line;
        text += '\n';
    }
    if (!text.empty()) text.pop_back();
    return text;
}

}  // namespace borvanto
