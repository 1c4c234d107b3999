// The error box's text: what the window, the browser page and the driver show
// for an error that escaped a handler.
#include <gtest/gtest.h>

#include <exception>
#include <new>
#include <string>

#include "form/ErrorBoxText.h"
#include "numbers/Errors.h"

namespace borvanto {
namespace {

TEST(ErrorBoxText, FullStopAfterCharactersSortingAfterThePoint) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Gleitkommaüberlauf", "Gleitkommaüberlauf."},
        {"Gleitkommadivision durch Null", "Gleitkommadivision durch Null."},
        {"ist ungültig!", "ist ungültig!"},
        {"Ende.", "Ende."},
        {"Zahl 5", "Zahl 5."},
        {"Minus -", "Minus -"},
        {"Komma,", "Komma,"},
        {"Schrägstrich/", "Schrägstrich/."},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

// Whatever escaped, the box has a message: ours whole, another library's
// what(), and a text of its own for anything that is no exception class.
TEST(ErrorMessage, EveryKindOfError) {
    const std::string withNul = std::string("'1") + '\0' + "5' ist kein gültiger Gleitkommawert";
    const struct {
        const char* name;
        std::exception_ptr error;
        std::string message;
    } cases[] = {
        {"a calculation's error", std::make_exception_ptr(EOverflow()), "Gleitkommaüberlauf"},
        {"a NUL inside the message", std::make_exception_ptr(EConvertError(withNul)), withNul},
        {"another library's error", std::make_exception_ptr(std::bad_alloc()),
         std::bad_alloc().what()},
        {"no exception class", std::make_exception_ptr(42), "Unbekannter Fehler"},
    };
    for (const auto& c : cases) EXPECT_EQ(ErrorMessage(c.error), c.message) << c.name;
}

}  // namespace
}  // namespace borvanto
