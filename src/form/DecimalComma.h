// A spreadsheet under regional settings with a decimal comma copies its
// numbers so ("0,1523"), while every field reads numbers written with a
// point. While the regional symbol is a comma, a text pasted or dropped into
// a number field or onto the list that is a number once its one comma is
// read as a point gets that point, the one the keypad's decimal key types,
// before anything reads it. A text the rule does not fit enters as it stands
// and is refused as a typed one is.
#pragma once

#include <string>
#include <string_view>

namespace borvanto {

// Whether the text, apart from the spaces and tabs around it (a cell brings
// them), is a number the readers take once its comma is a point: a sign,
// digits with the one comma among or beside them (a digit at least), an
// exponent (e or E, a sign, a digit at least); nothing else, and no point.
//
//   "0,1523", "-1,5E-3", " 0,170\t", ",5", "5,", "+1,5e+3"   true
//   "0.1523", "1.234,5", "1,234,5", "1 234,5", "1,5e", ",", "$1,5", "1,5x",
//   "- 1,5", "1,5 kg"                                            false
bool IsCommaNumber(std::string_view text);

// The text with its comma turned into the point where IsCommaNumber, the
// blanks around it kept; any other text as it stands.
std::string CommaAsPoint(std::string_view text);

// What a paste into a number field or onto the list enters: CommaAsPoint
// while RegionalDecimalSymbol is a comma, otherwise the text as it stands.
std::string PastedNumberText(std::string_view text);

}  // namespace borvanto
