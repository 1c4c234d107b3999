// What "Werte exportieren…" writes: the list's values as a CSV file in the
// convention of the user's regional settings, so that a spreadsheet opening
// it takes every value as a number. The clipboard's copies stay the list's
// own texts; a file is where the sheet's import reads the locale's symbols.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace borvanto {

// The name the save dialog suggests.
inline constexpr std::string_view kValuesCsvName = "Messwerte.csv";

// One value's field: the item's text without its leading spaces, the point
// turned into the decimal symbol (exponent forms included), a hexadecimal
// integer written as its decimal value; quoted, as a spreadsheet's default
// import also splits a line at a comma, and a quoted number is still read
// as a number.
std::string CsvValueField(std::string_view item, char decimalSymbol);

// The whole file: one value a line, in list order, no heading line (the file
// is the column of values, as "Alle Werte kopieren" copies it), each line
// ending in CR LF; plain ASCII, so UTF-8 without a byte-order mark. One
// column has no field separator to write: the quotes keep a value whole
// whether the sheet splits at ";" (beside a decimal comma) or at ",".
std::string ValuesCsv(const std::vector<std::string>& items, char decimalSymbol);

}  // namespace borvanto
