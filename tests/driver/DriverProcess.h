// borvanto-calc started as a separate process, as scripts use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace borvanto::test {

// Feeds the input to the driver and returns its output lines. Through files
// and std::system rather than a pipe: under node (WebAssembly) std::system is
// the one way to start a process. The names carry the test's name, as
// processes there all have the same id.
inline std::vector<std::string> RunDriver(const std::string& input) {
    const auto base = std::filesystem::temp_directory_path() /
                      ("borvanto-driver-" + std::to_string(::getpid()) + "-" +
                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const std::string in = base.string() + ".jsonl";
    const std::string out = base.string() + ".out";
    std::ofstream(in, std::ios::binary) << input;
    const std::string command = std::string(BORVANTO_CALC) + " < \"" + in + "\" > \"" + out + "\"";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::ifstream output(out, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(output, line);) lines.push_back(line);
    output.close();
    std::filesystem::remove(in);
    std::filesystem::remove(out);
    return lines;
}

}  // namespace borvanto::test
