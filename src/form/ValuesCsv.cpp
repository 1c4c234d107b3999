/*
 * Builds the CSV text in memory: ValuesCsv joins the quoted fields of CsvValueField, which copies
 * an item's characters unless ScanInteger accepts it as hexadecimal.
 */
#include "form/ValuesCsv.h"

#include <cstdint>

#include "numbers/Readers.h"

namespace borvanto {

std::string CsvValueField(std::string_view item, char decimalSymbol) {
    std::string field = "\"";
    const IntegerScan integer = ScanInteger(item);
    if (integer.accepted && integer.hexadecimal) {
        // A spreadsheet reads no "$1A" or "0x1A"; the list took it for this value.
        field += std::to_string(static_cast<std::int64_t>(integer.value));
    } else {
        const auto start = item.find_first_not_of(' ');
        // An item of spaces alone starts at its end and gives an empty quoted field; substr would
        // throw on npos.
        for (const char c : item.substr(start == std::string_view::npos ? item.size() : start)) {
            field += c == '.' ? decimalSymbol : c;
        }
    }
    field += '"';
    return field;
}

std::string ValuesCsv(const std::vector<std::string>& items, char decimalSymbol) {
    std::string text;
    // An empty list gives an empty text.
    for (const std::string& item : items) {
        text += CsvValueField(item, decimalSymbol);
        text += "\r\n";
    }
    return text;
}

}  // namespace borvanto
