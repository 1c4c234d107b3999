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

}  // namespace borvanto
