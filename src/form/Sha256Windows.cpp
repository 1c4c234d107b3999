// SHA-256 from the system's CNG (bcrypt.dll), which every Windows since 7
// has, so that the Windows build needs no Nettle of its own.
#include <windows.h>
// windows.h first: bcrypt.h needs its types.
#include <bcrypt.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <new>
#include <stdexcept>

#include "form/Sha256.h"

namespace borvanto {
namespace {

// STATUS_NO_MEMORY, which windows.h leaves to ntstatus.h.
constexpr NTSTATUS kNoMemory = static_cast<NTSTATUS>(0xC0000017L);

// A failing call can only mean a system without memory or a broken one; the
// digest has no answer to give then.
void Check(NTSTATUS status, const char* call) {
    if (BCRYPT_SUCCESS(status)) return;
    if (status == kNoMemory) throw std::bad_alloc();
    char text[96];
    std::snprintf(text, sizeof text, "%s: NTSTATUS 0x%08lx", call,
                  static_cast<unsigned long>(status));
    throw std::runtime_error(text);
}

// The algorithm's provider, opened once for the program's life: opening it
// costs far more than a record's digest.
class Provider {
  public:
    Provider() {
        Check(BCryptOpenAlgorithmProvider(&handle_, BCRYPT_SHA256_ALGORITHM, nullptr, 0),
              "BCryptOpenAlgorithmProvider");
    }
    ~Provider() { BCryptCloseAlgorithmProvider(handle_, 0); }
    Provider(const Provider&) = delete;
    Provider& operator=(const Provider&) = delete;
    BCRYPT_ALG_HANDLE handle() const { return handle_; }

  private:
    BCRYPT_ALG_HANDLE handle_ = nullptr;
};

class Hash {
  public:
    explicit Hash(BCRYPT_ALG_HANDLE algorithm) {
        // No object buffer of ours: CNG keeps the hash's state itself.
        Check(BCryptCreateHash(algorithm, &handle_, nullptr, 0, nullptr, 0, 0), "BCryptCreateHash");
    }
    ~Hash() { BCryptDestroyHash(handle_); }
    Hash(const Hash&) = delete;
    Hash& operator=(const Hash&) = delete;
    BCRYPT_HASH_HANDLE handle() const { return handle_; }

  private:
    BCRYPT_HASH_HANDLE handle_ = nullptr;
};

}  // namespace

Sha256Digest Sha256(std::string_view bytes) {
    static const Provider provider;
    const Hash hash(provider.handle());
    // CNG takes a ULONG length (32 bits on Windows), so a text beyond 4 GiB
    // goes in parts; the digest is the same as of one call.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t left = bytes.size(); left > 0;) {
        const auto part = static_cast<ULONG>(std::min<std::size_t>(left, ULONG_MAX));
        // CNG reads the input only, but its prototype is not const.
        Check(BCryptHashData(hash.handle(), const_cast<PUCHAR>(data), part, 0), "BCryptHashData");
        data += part;
        left -= part;
    }
    Sha256Digest digest{};
    Check(BCryptFinishHash(hash.handle(), digest.data(), static_cast<ULONG>(digest.size()), 0),
          "BCryptFinishHash");
    return digest;
}

}  // namespace borvanto
