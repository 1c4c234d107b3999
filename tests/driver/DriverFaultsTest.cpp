// borvanto-calc as a separate process, fed lines that must not end it and
// outputs that fail: every line gets its one answer, write errors end it.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/wait.h>
#include <unistd.h>
#else
#include <process.h>
#endif

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "form/CalculationRecord.h"
#include "form/LocalTime.h"
#include "form/RecordCheck.h"
#include "form/Unit1Form.h"

namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// A scratch folder with the driver's input; removed at the end of the test.
class DriverFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("borvanto-faults-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const char* name) const { return (dir_ / name).string(); }

    void WriteInput(const std::string& text) const {
        std::ofstream(Path("in"), std::ios::binary) << text;
    }

    static std::string Read(const std::string& path) {
        std::ostringstream text;
        text << std::ifstream(path, std::ios::binary).rdbuf();
        return text.str();
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream stream(text);
        for (std::string line; std::getline(stream, line);) lines.push_back(line);
        return lines;
    }

    // Runs the driver reading one file of the scratch folder and writing
    // another (written alike for a POSIX shell and for Windows' cmd);
    // returns its exit status.
    int Redirected(const char* in, const char* out) const {
        const std::string command =
            std::string(BORVANTO_CALC) + " < \"" + Path(in) + "\" > \"" + Path(out) + "\"";
        const int status = std::system(command.c_str());
#ifdef _WIN32
        return status;
#else
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
#endif
    }

#ifndef _WIN32
    // Runs a shell command in which $CALC is the driver (in a cross build,
    // the emulator and the driver: hence unquoted) and $DIR the scratch
    // folder; returns its exit status (-1 for a signal).
    int Shell(const std::string& command) const {
        const std::string full = "CALC='" + std::string(BORVANTO_CALC) + "' DIR='" + dir_.string() +
                                 "' sh -c '" + command + "'";
        const int status = std::system(full.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
#endif

    fs::path dir_;
};

const char kGood[] = R"({"op":"ScanInteger","text":"7"})";
const char kGoodAnswer[] = R"({"accepted":true,"value":7})";

std::string Repeat(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Lines the JSON layer cannot hold: each is answered BadRequest with a
// message that names the fault, and the next line is answered as usual.
TEST_F(DriverFaults, LinesTheJsonLayerRefuses) {
    struct Case {
        const char* name;
        std::string line;
        std::string message;  // part of the expected message
    };
    const std::vector<Case> cases = {
        {"id beyond the double range", R"({"op":"ScanInteger","text":"1","id":1e400})",
         "number overflow parsing '1e400'"},
        {"exponent beyond the double range",
         R"({"op":"ScaleByPowerOfTen","value":"3fff8000000000000000","exponent":1e400})",
         "number overflow parsing '1e400'"},
        {"select beyond the double range", R"({"op":"EditList","actions":[{"select":1e400}]})",
         "number overflow parsing '1e400'"},
        {"unknown key with a number out of range", R"({"x":-1e309,"op":"ScanInteger","text":"1"})",
         "number overflow parsing '-1e309'"},
        {"400-digit integer",
         R"({"op":"ScanInteger","text":"1","n":)" + std::string(400, '9') + "}",
         "number overflow parsing '9999"},
        {"integer too long for 64 bits",
         R"({"op":"ScanInteger","text":"1","id":18446744073709551616})",
         "integer too long for 64 bits: 18446744073709551616"},
        {"number out of range in malformed JSON", R"({"op":1e400,)", "number overflow"},
        {"id nested 60000 arrays deep",
         R"({"op":"ScanInteger","text":"1","id":)" + Repeat("[", 60000) + Repeat("]", 60000) + "}",
         "nested deeper than 64 levels"},
        {"action nested 90000 deep",
         R"({"op":"EditList","actions":[)" + Repeat("[", 90000) + R"("x")" + Repeat("]", 90000) +
             "]}",
         "nested deeper than 64 levels"},
        {"65 levels", "[" + Repeat("{\"a\":", 63) + "[]" + Repeat("}", 63) + "]",
         "nested deeper than 64 levels"},
        {"unclosed nesting", Repeat("[", 100000), "nested deeper than 64 levels"},
        // Bytes that a stream in text mode would take for a line's or the
        // input's end, or drop: they are part of the line.
        {"CR before the line feed",
         R"({"op":"ErrorBoxText","message":"a)"
         "\r",
         "control character U+000D (CR) must be escaped"},
        {"Ctrl-Z inside a line",
         R"({"op":"ErrorBoxText","message":"a)"
         "\x1a"
         R"(b"})",
         "control character U+001A (SUB) must be escaped"},
        {"NUL inside a line", std::string(R"({"op":"ErrorBoxText","message":"a)") + '\0' + R"(b"})",
         "control character U+0000 (NUL) must be escaped"},
        // A NUL byte outside a string is part of the line too: the parser
        // would take it for the end of the input and answer the request
        // before it.
        {"NUL after the JSON", std::string(kGood) + '\0' + "junk",
         "NUL byte outside a string at column 32"},
        {"NUL ending the line", std::string(kGood) + '\0',
         "NUL byte outside a string at column 32"},
        {"NUL before the JSON", '\0' + std::string(kGood), "NUL byte outside a string at column 1"},
        {"NUL after spaces", std::string("  ") + '\0', "NUL byte outside a string at column 3"},
        {"NUL between the JSON's tokens",
         std::string(R"({"op":"ScanInteger",)") + '\0' + R"("text":"7"})",
         "NUL byte outside a string at column 21"},
        {"NUL after a string ending in escapes",
         std::string(R"({"op":"ErrorBoxText","message":"a\"b\\"})") + '\0',
         "NUL byte outside a string at column 41"},
        {"bad JSON before a NUL is named first", std::string(R"({"op":x})") + '\0',
         "column 7: syntax error while parsing value - invalid literal"},
        {"integer too long before a NUL is named first",
         std::string(R"({"op":"ScanInteger","text":"1","id":18446744073709551616)") + '\0' + "}",
         "integer too long for 64 bits: 18446744073709551616"},
    };
    std::string input;
    for (const Case& c : cases) input += c.line + "\n";
    input += std::string(kGood) + "\n";
    WriteInput(input);

    ASSERT_EQ(Redirected("in", "out"), 0);
    // Every response line ends in a single line feed.
    EXPECT_EQ(Read(Path("out")).find('\r'), std::string::npos);
    const std::vector<std::string> out = Lines(Read(Path("out")));
    ASSERT_EQ(out.size(), cases.size() + 1);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const json response = json::parse(out[i]);
        EXPECT_EQ(response["error"]["class"], "BadRequest") << cases[i].name;
        EXPECT_NE(response["error"]["message"].get<std::string>().find(cases[i].message),
                  std::string::npos)
            << cases[i].name << "\n  got " << out[i];
    }
    EXPECT_EQ(json::parse(out.back()), json::parse(kGoodAnswer));
}

// Brackets inside a string are text, not nesting.
TEST_F(DriverFaults, BracketsInStringsAreNoNesting) {
    const std::string text = Repeat("[{", 100) + "\\\"" + Repeat("]", 100);
    WriteInput(R"({"op":"ErrorBoxText","message":")" + text + "\"}\n");
    ASSERT_EQ(Redirected("in", "out"), 0);
    const std::vector<std::string> out = Lines(Read(Path("out")));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(json::parse(out[0])["text"], Repeat("[{", 100) + "\"" + Repeat("]", 100) + ".");
}

// The shell cases below need a POSIX shell with /dev/full and head.
#ifndef _WIN32
// A full device: one line on standard error, a non-zero status.
TEST_F(DriverFaults, FullDevice) {
    WriteInput(std::string(kGood) + "\n");
    EXPECT_NE(Shell("$CALC < \"$DIR/in\" > /dev/full 2> \"$DIR/err\""), 0);
    const std::vector<std::string> err = Lines(Read(Path("err")));
    ASSERT_EQ(err.size(), 1u);
    EXPECT_NE(err[0].find("Fehler beim Schreiben der Ausgabe"), std::string::npos) << err[0];
}

// A reader that goes away early ends the driver quietly: no signal, nothing
// on standard error.
TEST_F(DriverFaults, ClosedPipe) {
    WriteInput(Repeat(std::string(kGood) + "\n", 200000));
    ASSERT_EQ(Shell("{ $CALC < \"$DIR/in\" 2> \"$DIR/err\"; echo $? > \"$DIR/status\"; } | "
                    "head -n 1 > \"$DIR/out\""),
              0);
    EXPECT_EQ(Read(Path("out")), std::string(kGoodAnswer) + "\n");
    EXPECT_EQ(Read(Path("status")), "1\n");
    EXPECT_EQ(Read(Path("err")), "");
}

// Standard streams the driver was started without fail as any stream that
// cannot be read or written does: one line on standard error, status 1.
TEST_F(DriverFaults, ClosedStreams) {
    WriteInput(std::string(kGood) + "\n");
    struct Case {
        const char* name;
        const char* command;
        const char* message;
    };
    const Case cases[] = {
        {"closed input", "$CALC <&- 2> \"$DIR/err\"", "Fehler beim Lesen der Eingabe: "},
        {"closed output", "$CALC < \"$DIR/in\" >&- 2> \"$DIR/err\"",
         "Fehler beim Schreiben der Ausgabe: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Shell(c.command), 1);
        const std::vector<std::string> err = Lines(Read(Path("err")));
        ASSERT_EQ(err.size(), 1u);
        EXPECT_EQ(err[0].rfind(std::string("borvanto-calc: ") + c.message, 0), 0u) << err[0];
    }
}

// An input that another program left non-blocking is waited on, not taken
// for its end or a failure: the line that comes a second later is answered.
TEST_F(DriverFaults, NonBlockingInput) {
    WriteInput(std::string(kGood) + "\n");
    EXPECT_EQ(Shell("{ cat \"$DIR/in\"; sleep 1; cat \"$DIR/in\"; } | perl -MFcntl -e "
                    "\"fcntl(STDIN, F_SETFL, fcntl(STDIN, F_GETFL, 0) | O_NONBLOCK) or die; "
                    "exec @ARGV\" $CALC > \"$DIR/out\" 2> \"$DIR/err\""),
              0);
    EXPECT_EQ(Read(Path("out")), std::string(kGoodAnswer) + "\n" + kGoodAnswer + "\n");
    EXPECT_EQ(Read(Path("err")), "");
}
#else
TEST_F(DriverFaults, ClosedStreams) {
    GTEST_SKIP() << "needs a POSIX shell to start the driver without a standard stream";
}
TEST_F(DriverFaults, NonBlockingInput) {
    GTEST_SKIP() << "Windows' standard streams are never non-blocking";
}
TEST_F(DriverFaults, FullDevice) {
    GTEST_SKIP() << "Windows has no full device to write to";
}
TEST_F(DriverFaults, ClosedPipe) {
    GTEST_SKIP() << "needs a POSIX shell to close the reading end early";
}
#endif

#if !defined(BORVANTO_SANITIZED) && !defined(BORVANTO_EMULATED) && !defined(_WIN32)
// A request too large for the memory the process may use is answered
// OutOfMemory, or answered as usual where it just fits, and the next line is
// answered as usual. The sizes lie on both sides of where memory runs out,
// which each shape does in a place of its own: a long list while it is parsed,
// a large id where it is echoed, the list editor's errors while small values
// are built and destroyed. Each runs in a fresh driver, as where memory runs
// out depends on what the process has done before. (The sanitizers, and an
// emulator that runs the driver, reserve more address space than the limit
// allows, so this runs in the plain native build only; Windows has no such
// limit.)
TEST_F(DriverFaults, OutOfMemory) {
    const auto list = [](const std::string& item, int count) {
        std::string items = item;
        items.reserve((item.size() + 1) * static_cast<std::size_t>(count));
        for (int i = 1; i < count; ++i) items += "," + item;
        return items;
    };
    struct Case {
        std::string name;
        std::string line;
        bool outOfMemory;         // must be answered OutOfMemory, not answered either way
        json answered = nullptr;  // where it is answered, what the answer holds
    };
    std::vector<Case> cases = {
        {"a list of values too long for memory",
         R"({"op":"CalculateDeviation","items":[)" + list(R"("1.5")", 1'500'000) + "]}", true},
    };
    for (int n : {3000, 4500}) {
        cases.push_back({"an id of " + std::to_string(n) + " arrays, held once but not twice",
                         R"({"op":"ScanInteger","text":"7","id":[)" +
                             list("[" + list("1", 1000) + "]", n) + "]}",
                         false});
    }
    for (int n : {170'000, 185'000, 200'000}) {
        cases.push_back(
            {"an error object for each of " + std::to_string(n) + " list actions",
             R"({"op":"EditList","actions":[{"type":"1e400"},)" + list(R"("enter")", n) + "]}",
             false});
    }
    // A record of many values: held as values, as lines and as text, where
    // memory may run out in the calculation (whose box the record holds) or
    // in the record's lines; a check holds the text, its lines and the
    // record made again.
    const auto record = [](int n) {
        borvanto::CalculationRecord inputs;
        inputs.page = borvanto::form::ref::TabSheet2.Index();
        inputs.time = *borvanto::ParseIso8601("2027-01-04 19:59:45 +01:00");
        inputs.values.assign(static_cast<std::size_t>(n), "1.5");
        return borvanto::RecordText(borvanto::RecalculatedRecord(inputs));
    };
    for (int n : {50'000, 250'000, 350'000, 500'000}) {
        cases.push_back({"a record of " + std::to_string(n) + " values",
                         R"({"op":"Record","calculation":{"op":"CalculateDeviation","items":[)" +
                             list(R"("1.5")", n) + R"(]},"time":"2027-01-04 19:59:45 +01:00"})",
                         false,
                         {{"text", record(n)}}});
    }
    for (int n : {100'000, 200'000, 300'000}) {
        cases.push_back({"a check of a record of " + std::to_string(n) + " values",
                         json{{"op", "VerifyRecord"}, {"text", record(n)}}.dump(),
                         false,
                         {{"verdict", "holds"}}});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteInput(std::string(kGood) + "\n" + c.line + "\n" + kGood + "\n");
        ASSERT_EQ(Shell("ulimit -v 100000; $CALC < \"$DIR/in\" > \"$DIR/out\""), 0);
        const std::vector<std::string> out = Lines(Read(Path("out")));
        ASSERT_EQ(out.size(), 3u);
        EXPECT_EQ(json::parse(out[0]), json::parse(kGoodAnswer));
        const json answer = json::parse(out[1]);
        const bool outOfMemory = answer.contains("error") && answer["error"].is_object() &&
                                 answer["error"]["class"] == "OutOfMemory";
        if (c.outOfMemory) {
            EXPECT_TRUE(outOfMemory);
        } else if (!outOfMemory) {
            EXPECT_TRUE(!answer.contains("error") || answer["error"].is_null());
            for (const auto& [key, value] : c.answered.items())
                EXPECT_TRUE(answer[key] == value) << key;
        }
        EXPECT_EQ(json::parse(out[2]), json::parse(kGoodAnswer));
    }
}
#elif defined(_WIN32)
TEST_F(DriverFaults, OutOfMemory) {
    GTEST_SKIP() << "needs ulimit to bound the driver's memory";
}
#elif defined(__EMSCRIPTEN__)
TEST_F(DriverFaults, OutOfMemory) {
    GTEST_SKIP() << "node reserves more address space than ulimit -v allows, so the limit "
                    "cannot bound the WebAssembly driver's memory";
}
#endif

}  // namespace
