// How the window and the page run a handler: whatever escapes it ends in the
// error box's text, the floating-point state is reset, and nothing reaches
// the caller (Qt's event loop, the page's script).
#include <gtest/gtest.h>

#include <cfenv>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "form/RunHandler.h"
#include "numbers/Errors.h"

namespace borvanto {
namespace {

std::vector<std::string> BoxesOf(const std::function<void()>& handler) {
    std::vector<std::string> boxes;
    RunHandler(handler, [&](const std::string& text) { boxes.push_back(text); });
    return boxes;
}

// The texts are those the window's error box shows for the same errors.
TEST(RunHandler, WhatEscapesEndsInTheErrorBox) {
    const struct {
        const char* name;
        std::function<void()> handler;
        std::vector<std::string> boxes;
    } cases[] = {
        {"nothing escapes", [] {}, {}},
        {"an overflow", [] { throw EOverflow(); }, {"Gleitkommaüberlauf."}},
        {"an invalid operation", [] { throw EInvalidOp(); }, {"Ungültige Gleitkommaoperation."}},
        {"a message ending in its own mark",
         [] { throw EConvertError("Der Wert ist ungültig!"); },
         {"Der Wert ist ungültig!"}},
        {"no room on the heap", [] { throw std::bad_alloc(); }, {"std::bad_alloc."}},
        {"no exception class", [] { throw 42; }, {"Unbekannter Fehler."}},
    };
    for (const auto& c : cases) EXPECT_EQ(BoxesOf(c.handler), c.boxes) << c.name;
}

// The next calculation starts clean: a flag the failed one left is cleared.
// WebAssembly has no floating-point flags.
#ifdef FE_OVERFLOW
TEST(RunHandler, ErrorResetsTheFloatingPointState) {
    BoxesOf([] {
        std::feraiseexcept(FE_OVERFLOW);
        throw EOverflow();
    });
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW), 0);
}
#endif

// A box that cannot be shown (no memory for it) ends the report; the error
// goes no further than the handler's runner.
TEST(RunHandler, BoxThatFailsIsTheLastWord) {
    int shown = 0;
    RunHandler([] { throw EOverflow(); },
               [&](const std::string&) {
                   ++shown;
                   throw std::bad_alloc();
               });
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace borvanto
