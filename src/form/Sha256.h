// SHA-256 of a text's bytes, from the system's well-kept libraries rather
// than our own: Nettle on Linux and in the page's WebAssembly (built from
// Debian's source), the system's CNG (bcrypt) on Windows. The digest is the
// standard one, so every front end and driver gives the same integrity mark.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace borvanto {

using Sha256Digest = std::array<unsigned char, 32>;

Sha256Digest Sha256(std::string_view bytes);
// The digest as 64 lowercase hexadecimal digits.
std::string Sha256Hex(std::string_view bytes);

}  // namespace borvanto
