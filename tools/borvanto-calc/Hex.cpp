#include "Hex.h"

namespace borvanto::driver {

std::string ToHex(Extended x) {
    return HexOf(BitsOf(x));
}

std::optional<Extended> FromHex(std::string_view hex) {
    if (hex.size() != 20) return std::nullopt;
    unsigned long long digits[2] = {0, 0};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        const char c = hex[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return std::nullopt;
        unsigned long long& part = digits[i < 4 ? 0 : 1];
        part = (part << 4) | static_cast<unsigned long long>(d);
    }
    return FromBits({static_cast<std::uint16_t>(digits[0]), digits[1]});
}

}  // namespace borvanto::driver
