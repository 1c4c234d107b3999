#include "numbers/DecimalPoint.h"

#ifdef _WIN32
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#else
#include <langinfo.h>
#include <locale.h>

#include <cstring>
#endif

namespace borvanto {

namespace {

// The program's entry takes the first value from the locale (RefreshDecimalPoint).
char gDecimalPoint = '.';
char gRegionalSymbol = '.';

}  // namespace

char DecimalPoint() {
    return gDecimalPoint;
}

void SetDecimalPoint(char separator) {
    gDecimalPoint = separator;
}

#ifdef _WIN32
char LocaleDecimalSymbol() {
    // Room for one character and its terminator: a longer symbol fails the
    // call, as a failed query does.
    char symbol[2] = {};
    if (GetLocaleInfoA(GetThreadLocale(), LOCALE_SDECIMAL, symbol, sizeof symbol) == 0) return '.';
    return symbol[0] != '\0' ? symbol[0] : '.';
}
#elif defined(__EMSCRIPTEN__)
char LocaleDecimalSymbol() {
    // Emscripten's C library has no locales. The browser page sets the
    // decimal point itself (SetDecimalPoint).
    return '.';
}
#else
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
#endif

void RefreshDecimalPoint() {
    gDecimalPoint = LocaleDecimalSymbol();
    gRegionalSymbol = gDecimalPoint;
}

char RegionalDecimalSymbol() {
    return gRegionalSymbol;
}

void SetRegionalDecimalSymbol(char symbol) {
    gRegionalSymbol = symbol;
}

}  // namespace borvanto
