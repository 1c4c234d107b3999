// The record ("Protokoll") of a page's last calculation, for the lab
// journal: what the calculation read, when, and what it wrote, kept when it
// ran, so that a field changed afterwards does not enter it. Its lines are
// laid out from the form description, so every front end copies and prints
// the same text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Version.h"
#include "form/LocalTime.h"

namespace borvanto {

struct CalculationRecord {
    std::size_t page = 0;  // the tab sheet, by its index in Form1
    LocalTime time;
    // Each field the calculation read, by its index in Form1, with the text
    // it read.
    std::vector<std::pair<std::size_t, std::string>> fields;
    std::vector<std::string> values;  // the list's items, on the list page
    std::vector<std::string> lines;   // the result lines, as appended
    // The text of the box the calculation ended with, if it ended with one.
    std::optional<std::string> message;
    // The decimal separator the result lines were written with; on the pages
    // that do not set it themselves, also the one their fields were read with.
    char decimalPoint = '.';
    // The version of the program that made the record; a record read back
    // keeps the one it names.
    std::string version = BORVANTO_VERSION;
};

inline constexpr std::string_view kRecordIdLabel = "Protokoll-ID: ";
inline constexpr std::string_view kRecordTimeLabel = "Berechnet am ";
inline constexpr std::string_view kFormulasLabel = "Rechenweg:";
inline constexpr std::string_view kDecimalSymbolLabel = "Dezimaltrennzeichen der Ergebnisse: ";
inline constexpr std::string_view kValuesUnitLine = "Einheit der Werte: wie eingegeben";
inline constexpr std::string_view kValueCountLabel = "Anzahl der Werte = ";
inline constexpr std::string_view kResultsHeading = "Ergebnis";
inline constexpr std::string_view kBoxTextLabel = "Fehlermeldung: ";
inline constexpr std::string_view kRecordEnd = "Ende des Protokolls";
inline constexpr std::string_view kMarkLabel = "Prüfsumme: ";
// The lines filled in by hand, in their order.
inline constexpr std::string_view kSignLines[] = {
    "Probe / Charge:", "Bearbeiter:", "Datum:", "Geprüft:"};

// "Wert 3 = ", the label of the list's third value.
std::string ValueLabel(std::size_t number);
// "Punkt", "Komma", or the symbol itself in quotation marks.
std::string DecimalSymbolName(char symbol);
// The formulas of a page as its calculation applies them ("Rechenweg:").
std::vector<std::string> FormulaLines(std::size_t page);

// A field's line in the record is its label, a blank, its text and, where
// the field has a unit, a blank and the unit: these are the parts around
// the text.
std::string FieldLineBefore(std::size_t field);
std::string FieldLineAfter(std::size_t field);
// The groups of a page in the record's order, by their index in Form1.
std::vector<std::size_t> RecordGroups(std::size_t page);
// What a group holds in the record: fields, the list's values, the results.
enum class GroupKind { Fields, Values, Results };
GroupKind KindOf(std::size_t group);
// The lines under "Ergebnis": the result lines, then the box's text, each
// of its lines a line.
std::vector<std::string> ResultSectionLines(const CalculationRecord& record);
// The fields of a group in the record's order.
std::vector<std::size_t> GroupFields(std::size_t group);

// The record as plain text lines: the program and its version, the
// record's ID, the time, the page's caption, its formulas and the decimal
// symbol of its results; each group of fields with its caption and every
// field as "label text unit"; the list's values under their unit; "Ergebnis"
// with the result lines and the box's text; the lines to fill in by hand,
// the end mark and last the integrity mark.
std::vector<std::string> RecordLines(const CalculationRecord& record);
// The lines joined by line feeds, without one after the last.
std::string RecordText(const CalculationRecord& record);

// The ID: "BV-", the date and time of the calculation (the record's own
// local time) and six hexadecimal digits of the SHA-256 over the record's
// lines from its time down to its end mark, so that two records of one
// second differ where their content does.
std::string RecordId(const CalculationRecord& record);
// The integrity mark over the text above its line (each line ended by a
// line feed): SHA-256 as 64 lowercase hexadecimal digits in groups of four.
std::string RecordMark(std::string_view textAboveMark);

}  // namespace borvanto
