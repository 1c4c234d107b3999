// The record ("Protokoll") of a page's last calculation, for the lab
// journal: what the calculation read, when, and what it wrote, kept when it
// ran, so that a field changed afterwards does not enter it. Its lines are
// laid out from the form description, so every front end copies and prints
// the same text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
};

// The record as plain text lines: the program and its version, the time, the
// page's caption; each group of fields with its caption and every field as
// "label text unit"; the list's values; "Ergebnis" with the result lines and
// the box's text; last the lines to sign.
std::vector<std::string> RecordLines(const CalculationRecord& record);
// The lines joined by line feeds, without one after the last.
std::string RecordText(const CalculationRecord& record);

}  // namespace borvanto
