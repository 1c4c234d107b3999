// The start-up and refresh value of the decimal separator follows the user's
// LC_NUMERIC; locales are compiled into a private directory so the test does
// not depend on what the machine has installed. On Windows it follows the
// thread's locale.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <string>

#include "numbers/DecimalPoint.h"

namespace borvanto {
namespace {

#ifdef _WIN32
TEST(DecimalPointTest, TakesTheThreadLocalesSymbol) {
    const LCID before = GetThreadLocale();
    const struct {
        const char* name;
        LCID locale;
        char symbol;
    } cases[] = {
        {"German", MAKELCID(MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), SORT_DEFAULT), ','},
        {"English", MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT), '.'},
        {"French", MAKELCID(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), SORT_DEFAULT), ','},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(SetThreadLocale(c.locale)) << c.name;
        EXPECT_EQ(LocaleDecimalSymbol(), c.symbol) << c.name;
        SetDecimalPoint('x');
        RefreshDecimalPoint();
        EXPECT_EQ(DecimalPoint(), c.symbol) << c.name;
    }
    SetThreadLocale(before);
    SetDecimalPoint('.');
}
#elif defined(__EMSCRIPTEN__)
// Emscripten's C library has no locales: the symbol is the point, and the
// page sets the separator itself.
TEST(DecimalPointTest, ThePointWithoutLocales) {
    EXPECT_EQ(LocaleDecimalSymbol(), '.');
    SetDecimalPoint(',');
    EXPECT_EQ(DecimalPoint(), ',');
    RefreshDecimalPoint();
    EXPECT_EQ(DecimalPoint(), '.');
}

TEST(DecimalPointTest, TakesTheUsersLocale) {
    GTEST_SKIP() << "Emscripten's C library has no locales to take the symbol from";
}
#else
class DecimalPointTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        dir_ = std::filesystem::temp_directory_path() /
               ("borvanto-locales-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        for (const char* name : {"de_DE", "ps_AF"}) {
            const std::string command = "localedef -i " + std::string(name) + " -f UTF-8 " +
                                        (dir_ / (std::string(name) + ".UTF-8")).string() +
                                        " >/dev/null 2>&1";
            if (std::system(command.c_str()) != 0) available_ = false;
        }
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(dir_); }

    void SetUp() override {
        if (!available_) GTEST_SKIP() << "localedef cannot build the test locales";
        ::setenv("LOCPATH", dir_.c_str(), 1);
        ::unsetenv("LANG");
        ::unsetenv("LC_NUMERIC");
    }
    void TearDown() override {
        ::unsetenv("LOCPATH");
        ::unsetenv("LC_ALL");
        SetDecimalPoint('.');
    }

    static inline std::filesystem::path dir_;
    static inline bool available_ = true;
};

TEST_F(DecimalPointTest, TakesTheUsersSingleByteSymbol) {
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    EXPECT_EQ(LocaleDecimalSymbol(), ',');
    SetDecimalPoint('.');
    RefreshDecimalPoint();
    EXPECT_EQ(DecimalPoint(), ',');
    ::setenv("LC_ALL", "C", 1);
    RefreshDecimalPoint();
    EXPECT_EQ(DecimalPoint(), '.');
}

// The regional symbol is what a refresh read; the point a volume calculation
// sets for writing results leaves it as it was.
TEST_F(DecimalPointTest, TheRegionalSymbolStaysWhenResultsAreWrittenWithAPoint) {
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    RefreshDecimalPoint();
    SetDecimalPoint('.');
    EXPECT_EQ(RegionalDecimalSymbol(), ',');
    ::setenv("LC_ALL", "C", 1);
    RefreshDecimalPoint();
    EXPECT_EQ(RegionalDecimalSymbol(), '.');
}

TEST_F(DecimalPointTest, FallsBackToThePoint) {
    // The Arabic decimal separator is two bytes in UTF-8.
    ::setenv("LC_ALL", "ps_AF.UTF-8", 1);
    EXPECT_EQ(LocaleDecimalSymbol(), '.');
    ::setenv("LC_ALL", "xx_NOWHERE.UTF-8", 1);
    EXPECT_EQ(LocaleDecimalSymbol(), '.');
}

#endif

}  // namespace
}  // namespace borvanto
