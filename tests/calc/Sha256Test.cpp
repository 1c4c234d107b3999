// The integrity mark's SHA-256 gives the standard digests, whichever library
// a build takes it from (Nettle, the system's CNG on Windows), natively,
// under node and under Wine alike.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "form/Sha256.h"

namespace borvanto {
namespace {

TEST(Sha256, GivesTheStandardDigests) {
    const std::string millionA(1'000'000, 'a');
    const std::string a55(55, 'a');
    const std::string a64(64, 'a');
    const struct {
        const char* name;
        std::string_view text;
        std::string_view digest;
    } cases[] = {
        // NIST's examples for FIPS 180-4 and the CAVP test vectors.
        {"empty text", "", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc, one block", "abc",
         "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"448 bits, the padding in a second block",
         "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"896 bits",
         "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmno"
         "pqrlmnopqrsmnopqrstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {"one million a", millionA,
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
        // Beyond NIST's examples, as coreutils' sha256sum and Python's
        // hashlib give them.
        {"UTF-8 with umlauts, ß and a degree sign",
         "Geprüft: Jörg Müßig, Äquivalenzpunkt über 25 °C",
         "473c90c506c9d472fdb232e408dac360684e32ed8bddc195895d170813a3b899"},
        {"a NUL byte inside the text, counted like any other",
         std::string_view("Wert 1 = 0.1\0Wert 2 = 0.2\n", 26),
         "ebdaf733ef063e8c23fd80223e0db9d5fe3386537dc8bfb27a905f76239767a9"},
        {"55 bytes, the longest with its length in the same block", a55,
         "9f4390f8d30c2dd92ec9f095b65e2b9ae9b0a925a5258e241c9f1e910f734318"},
        {"64 bytes, exactly one block", a64,
         "ffe054fe7ae0cb6dc65c3af9b61d5209f439851db43d0ba5997337df154668eb"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sha256Hex(c.text), c.digest) << c.name;
}

}  // namespace
}  // namespace borvanto
