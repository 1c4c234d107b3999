/*
 * Decides whether a text is a number written with a decimal comma and, if so, swaps that comma for
 * a point. PastedNumberText makes the swap only while the regional symbol is a comma; CommaAsPoint
 * relies on IsCommaNumber, which walks one position through the trimmed text.
 */
#include "form/DecimalComma.h"

#include <cstddef>

#include "form/NumberFields.h"
#include "numbers/DecimalPoint.h"

namespace borvanto {

namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The digits from `at` on; `at` ends after them.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    return at - start;
}

// The text without the spaces and tabs around it.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

}  // namespace

bool IsCommaNumber(std::string_view text) {
    const std::string_view number = Trimmed(text);
    std::size_t at = 0;
    if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
    std::size_t digits = SkipDigits(number, at);
    if (at == number.size() || number[at] != ',') return false;
    ++at;
    // Adds to the count from before the comma, so ",5" and "5," each reach 1 and pass, while a
    // lone "," stays at 0.
    digits += SkipDigits(number, at);
    if (digits == 0) return false;
    if (at < number.size() && (number[at] == 'e' || number[at] == 'E')) {
        ++at;
        if (at < number.size() && (number[at] == '+' || number[at] == '-')) ++at;
        if (SkipDigits(number, at) == 0) return false;
    }
    return at == number.size();
}

std::string CommaAsPoint(std::string_view text) {
    std::string entered(text);
    // An accepted text holds exactly one comma, so the first one found in the untrimmed copy is
    // the one that was checked.
    if (IsCommaNumber(text)) entered[entered.find(',')] = form::kKeypadDecimal;
    return entered;
}

std::string PastedNumberText(std::string_view text) {
    return RegionalDecimalSymbol() == ',' ? CommaAsPoint(text) : std::string(text);
}

}  // namespace borvanto
