// The process-wide decimal separator, and the decimal symbol of the user's
// regional settings it starts from.
#pragma once

namespace borvanto {

// The separator results are written and the locale-aware reader reads with;
// the volume calculation sets it to a point.
char DecimalPoint();
void SetDecimalPoint(char separator);

// The regional settings' decimal symbol as last taken, at start and on every
// change of the settings; no calculation changes it. A pasted text is read
// by it (a spreadsheet of those settings copies its numbers with it).
char RegionalDecimalSymbol();
// Takes a new symbol from the regional settings: both it and DecimalPoint.
void TakeRegionalDecimalSymbol(char symbol);

// The decimal symbol of the user's LC_NUMERIC locale (on Windows: of the
// thread's locale, from the regional settings), or "." when it is not a
// single byte or cannot be read. Used at start-up and on every locale-change
// notice.
char LocaleDecimalSymbol();
// TakeRegionalDecimalSymbol(LocaleDecimalSymbol()).
void RefreshDecimalPoint();

}  // namespace borvanto
