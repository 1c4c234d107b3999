#include "numbers/DecimalPoint.h"

#include <langinfo.h>
#include <locale.h>

#include <cstring>

namespace borvanto {

namespace {

// The program's entry takes the first value from the locale (RefreshDecimalPoint).
char gDecimalPoint = '.';

}  // namespace

char DecimalPoint() {
    return gDecimalPoint;
}

void SetDecimalPoint(char separator) {
    gDecimalPoint = separator;
}

char LocaleDecimalSymbol() {
    // The user's LC_NUMERIC from the environment, without touching the
    // process locale that the rest of the program runs under.
    locale_t user = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(nullptr));
    if (user == static_cast<locale_t>(nullptr)) return '.';
    const char* radix = nl_langinfo_l(RADIXCHAR, user);
    char symbol = (radix != nullptr && std::strlen(radix) == 1) ? radix[0] : '.';
    freelocale(user);
    return symbol;
}

void RefreshDecimalPoint() {
    gDecimalPoint = LocaleDecimalSymbol();
}

}  // namespace borvanto
