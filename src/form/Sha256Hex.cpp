/*
 * Spells out the linked Sha256's digest as text, two digits per byte.
 */
#include "form/Sha256.h"

namespace borvanto {

std::string Sha256Hex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(64);
    for (const unsigned char b : Sha256(bytes)) {
        // High half first: 0x3c gives '3', then 'c'.
        hex += kDigits[b >> 4];
        hex += kDigits[b & 0xf];
    }
    return hex;
}

}  // namespace borvanto
