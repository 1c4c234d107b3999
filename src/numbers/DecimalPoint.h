// The process-wide decimal separator.
#pragma once

namespace borvanto {

char DecimalPoint();
void SetDecimalPoint(char separator);

// The decimal symbol of the user's LC_NUMERIC locale (on Windows: of the
// thread's locale, from the regional settings), or "." when it is not a
// single byte or cannot be read. Used at start-up and on every locale-change
// notice.
char LocaleDecimalSymbol();
void RefreshDecimalPoint();

// The decimal symbol of the user's regional settings as last read (by
// RefreshDecimalPoint) or told by the page; unlike DecimalPoint, no
// calculation changes it. What the user's other programs, a spreadsheet
// among them, write and read.
char RegionalDecimalSymbol();
void SetRegionalDecimalSymbol(char symbol);

}  // namespace borvanto
