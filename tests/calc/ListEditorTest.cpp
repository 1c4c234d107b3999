#include <gtest/gtest.h>

#include <ostream>

#include "ListContract.h"
#include "form/ListEditor.h"
#include "form/MemoryListEditorView.h"

namespace borvanto {

namespace listcontract {

// Names the case when GoogleTest shows a failing one.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace listcontract

namespace {

using Items = std::vector<std::string>;

class MemoryPage : public listcontract::Page {
  public:
    ListEditorView& View() override { return view_; }
    ListEditState& State() override { return state_; }
    void Select(int index) override { view_.selected = index; }
    bool WarningShown() const override { return view_.warning; }
    void FocusElsewhere() override { view_.fieldFocused = false; }
    bool FieldFocused() const override { return view_.fieldFocused; }

  private:
    MemoryListEditorView view_;
    ListEditState state_;
};

class ListContract : public ::testing::TestWithParam<listcontract::Case> {};

TEST_P(ListContract, HoldsForTheWindowFreeList) {
    MemoryPage page;
    const std::string differences = listcontract::Run(page, GetParam());
    EXPECT_TRUE(differences.empty()) << differences;
}

// A test name of letters, digits and single underscores.
std::string TestName(const std::string& caseName) {
    std::string name;
    for (const char c : caseName) {
        const bool alnum =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (alnum) {
            name += c;
        } else if (!name.empty() && name.back() != '_') {
            name += '_';
        }
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

INSTANTIATE_TEST_SUITE_P(MemoryListEditorView, ListContract,
                         ::testing::ValuesIn(listcontract::Cases()),
                         [](const ::testing::TestParamInfo<listcontract::Case>& row) {
                             return TestName(row.param.name);
                         });

TEST(ListEditor, ColumnLinesSplitAtEveryKindOfLineBreak) {
    struct Case {
        const char* name;
        std::string text;
        bool column;
        Items lines;
    };
    const Case cases[] = {
        {"no line break", "1.5", false, {"1.5"}},
        {"LF", "1\n2\n3", true, {"1", "2", "3"}},
        {"CR LF", "1\r\n2\r\n3\r\n", true, {"1", "2", "3"}},
        {"CR", "1\r2\r3\r", true, {"1", "2", "3"}},
        {"mixed, LF CR is two breaks", "1\n\r2\r\n\n3", true, {"1", "2", "3"}},
        {"one value with its line break", "4.5\n", true, {"4.5"}},
        {"blank lines left out", "\n  \n1\n\t\n \t \n2\n\n", true, {"1", "2"}},
        {"spaces and tabs around a line left out", " 1 \nab c\n\t2", true, {"1", "ab c", "2"}},
        {"spreadsheet cells with trailing tabs", "1.5\t\r\n2.5\t\r\n", true, {"1.5", "2.5"}},
        {"nothing but breaks", "\r\n\r\n", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsPastedColumn(c.text), c.column);
        EXPECT_EQ(ColumnLines(c.text), c.lines);
    }
}

}  // namespace
}  // namespace borvanto
