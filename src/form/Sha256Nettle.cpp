#include <nettle/sha2.h>

#include <cstdint>

#include "form/Sha256.h"

namespace borvanto {

Sha256Digest Sha256(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    // Nettle takes a size_t length, so one call covers any text.
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    Sha256Digest digest{};
    sha256_digest(&context, digest.size(), digest.data());
    return digest;
}

}  // namespace borvanto
