#include <gtest/gtest.h>

#include "ListEditor.h"
#include "MemoryListView.h"
#include "numbers/Errors.h"
#include "numbers/FloatSettings.h"

namespace borvanto {
namespace {

using Items = std::vector<std::string>;

// Drives the editor the way a user does: "3" types 3 into the field, "select
// 1" picks an item, and the words name Enter and the three buttons.
class Session {
  public:
    Session& Type(const std::string& text) {
        view.field = text;
        view.fieldSelected = false;  // typing replaces a selection
        return *this;
    }
    Session& Select(int index) {
        view.selected = index;
        return *this;
    }
    Session& Enter() {
        ListEnter(view, state);
        return *this;
    }
    Session& Add(const std::string& text) { return Type(text).Enter(); }
    Session& Edit() {
        ListEdit(view, state);
        return *this;
    }
    Session& Delete() {
        ListDelete(view, state);
        return *this;
    }
    Session& Clear() {
        ListClear(view, state);
        return *this;
    }
    Session& Paste(const std::string& text) {
        ListPasteColumn(view, state, text);
        return *this;
    }
    Session& Open() {
        ListOpenItem(view, state);
        return *this;
    }

    MemoryListView view;
    ListEditState state;
};

TEST(ListEditor, EnterAddsValuesExactlyAsTyped) {
    Session s;
    s.Add("3");
    EXPECT_EQ(s.view.field, "");
    s.Add("4.5").Add("1e2").Add(" 007");
    EXPECT_EQ(s.view.items, (Items{"3", "4.5", "1e2", " 007"}));
    EXPECT_FALSE(s.view.warning);
    EXPECT_FALSE(s.state.Editing);
}

TEST(ListEditor, RefusedValuesShowTheWarningAndChangeNothing) {
    for (const char* text : {"", "abc", "0", "-1", "1,5", "5 ", "$1A", "0x10", "1e9999"}) {
        Session s;
        s.Add("3").Select(0).Edit();
        s.Type(text).Enter();
        EXPECT_TRUE(s.view.warning) << text;
        EXPECT_EQ(s.view.field, text);
        EXPECT_EQ(s.view.items, Items{"3"});
        EXPECT_TRUE(s.state.Editing);
        s.Add("4");
        EXPECT_FALSE(s.view.warning);
        EXPECT_EQ(s.view.items, Items{"4"});
    }
}

TEST(ListEditor, OverflowInTheTestLeavesEverythingAsItWas) {
    Session s;
    s.Add("abc");  // warning shown
    s.Add("2");
    s.Type("abc").Enter();
    ASSERT_TRUE(s.view.warning);
    s.Type("1e400");
    EXPECT_THROW(s.Enter(), EOverflow);
    ResetFloatingPoint();
    EXPECT_FALSE(s.view.warning);
    EXPECT_EQ(s.view.field, "1e400");
    EXPECT_EQ(s.view.items, Items{"2"});
}

TEST(ListEditor, EditReplacesTheTakenItem) {
    Session s;
    s.Add("1").Add("2").Add("3").Select(1).Edit();
    EXPECT_EQ(s.view.field, "2");
    EXPECT_TRUE(s.state.Editing);
    EXPECT_EQ(s.state.EditIndex, 1);
    // Selecting another item before Enter does not move the edit.
    s.Select(2).Type("7").Enter();
    EXPECT_EQ(s.view.items, (Items{"1", "7", "3"}));
    EXPECT_EQ(s.view.selected, 2);
    EXPECT_EQ(s.view.field, "");
    EXPECT_FALSE(s.state.Editing);
    // Back in the adding state.
    s.Add("9");
    EXPECT_EQ(s.view.items, (Items{"1", "7", "3", "9"}));
}

TEST(ListEditor, ButtonsWithoutSelectionDoNothing) {
    Session s;
    s.Add("1").Add("2").Type("x").Enter();
    s.Edit().Delete();
    EXPECT_EQ(s.view.items, (Items{"1", "2"}));
    EXPECT_FALSE(s.state.Editing);
    EXPECT_TRUE(s.view.warning);  // only Enter changes the warning
    // Deleting twice deletes one: the first leaves no selection.
    s.Select(0).Delete().Delete();
    EXPECT_EQ(s.view.items, Items{"2"});
    EXPECT_EQ(s.view.selected, -1);
    Session empty;
    empty.Clear();
    EXPECT_TRUE(empty.view.items.empty());
}

// Deleting while editing keeps the edit on the item taken with "Bearbeiten".
TEST(ListEditor, DeletingWhileEditingNeverRedirectsTheEdit) {
    {
        Session s;  // an earlier item: the edited one moves up
        s.Add("1").Add("2").Add("3").Select(2).Edit().Select(0).Delete();
        EXPECT_TRUE(s.state.Editing);
        EXPECT_EQ(s.state.EditIndex, 1);
        s.Type("8").Enter();
        EXPECT_EQ(s.view.items, (Items{"2", "8"}));
    }
    {
        Session s;  // a later item: nothing changes
        s.Add("1").Add("2").Add("3").Select(0).Edit().Select(2).Delete();
        EXPECT_EQ(s.state.EditIndex, 0);
        s.Type("8").Enter();
        EXPECT_EQ(s.view.items, (Items{"8", "2"}));
    }
    {
        Session s;  // the edited item itself: editing ends, the field keeps its text
        s.Add("1").Add("2").Add("3").Select(2).Edit().Delete();
        EXPECT_FALSE(s.state.Editing);
        EXPECT_EQ(s.view.field, "3");
        s.Enter();
        EXPECT_EQ(s.view.items, (Items{"1", "2", "3"}));
    }
    {
        Session s;  // all items: editing ends
        s.Add("1").Add("2").Select(1).Edit().Clear();
        EXPECT_FALSE(s.state.Editing);
        EXPECT_EQ(s.view.field, "2");
        s.Enter();
        EXPECT_EQ(s.view.items, Items{"2"});
    }
}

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

TEST(ListEditor, PastedColumnIsTakenLineByLine) {
    Session s;
    s.Add("1").Paste("2\r\n3.5\r\n\r\n1e2\r\n");
    EXPECT_EQ(s.view.items, (Items{"1", "2", "3.5", "1e2"}));
    EXPECT_EQ(s.view.field, "");
    EXPECT_FALSE(s.view.warning);
    EXPECT_FALSE(s.state.Editing);
}

TEST(ListEditor, PastedColumnKeepsWhatWasTypedAndNotYetTaken) {
    Session s;
    s.Add("1").Type("4.2").Paste("2\n3\n");
    EXPECT_EQ(s.view.items, (Items{"1", "2", "3"}));
    EXPECT_EQ(s.view.field, "4.2");
    // Enter takes it afterwards as usual.
    s.Enter();
    EXPECT_EQ(s.view.items, (Items{"1", "2", "3", "4.2"}));
}

TEST(ListEditor, PastedSpreadsheetCellsAreTakenWithoutTheirTabs) {
    Session s;
    s.Paste("\t1.5\t\r\n 2 \r\n3\t\r\n");
    EXPECT_EQ(s.view.items, (Items{"1.5", "2", "3"}));
    EXPECT_FALSE(s.view.warning);
}

TEST(ListEditor, PastedColumnReplacesARunningEditWithItsFirstLine) {
    Session s;
    s.Add("1").Add("2").Add("3").Select(1).Edit().Paste("7\n8\n");
    EXPECT_EQ(s.view.items, (Items{"1", "7", "3", "8"}));
    EXPECT_FALSE(s.state.Editing);
    EXPECT_EQ(s.view.selected, 1);
}

TEST(ListEditor, PastedColumnWithARefusedLineTakesNone) {
    Session s;
    s.Add("1").Add("2").Select(0).Edit().Paste("5\n0\nabc\n6");
    EXPECT_EQ(s.view.items, (Items{"1", "2"}));
    EXPECT_EQ(s.view.field, "0");  // the first refused line
    EXPECT_TRUE(s.view.fieldSelected);
    EXPECT_TRUE(s.view.warning);
    EXPECT_TRUE(s.state.Editing);
    EXPECT_EQ(s.state.EditIndex, 0);
    // A good column afterwards hides the warning and completes the edit.
    s.Paste("9\n");
    EXPECT_EQ(s.view.items, (Items{"9", "2"}));
    EXPECT_FALSE(s.view.warning);
    EXPECT_EQ(s.view.field, "");
}

TEST(ListEditor, PastedColumnReplacesARefusedLineShownSelected) {
    Session s;
    s.Paste("x\n1\n");
    EXPECT_EQ(s.view.field, "x");
    s.Paste("2\n3\n");
    EXPECT_EQ(s.view.items, (Items{"2", "3"}));
    EXPECT_EQ(s.view.field, "");
}

TEST(ListEditor, PastedColumnOfBlankLinesChangesNothing) {
    Session s;
    s.Add("1").Add("x").Type("typed").Paste(" \n\t\r\n");
    EXPECT_EQ(s.view.items, Items{"1"});
    EXPECT_EQ(s.view.field, "typed");
    EXPECT_TRUE(s.view.warning);
}

TEST(ListEditor, OverflowInAPastedColumnTakesNone) {
    Session s;
    s.Add("1").Add("x");
    EXPECT_THROW(s.Paste("2\n1e400\n3"), EOverflow);
    ResetFloatingPoint();
    EXPECT_EQ(s.view.items, Items{"1"});
    EXPECT_FALSE(s.view.warning);
    // The line the error box reports stays in sight, selected for mending.
    EXPECT_EQ(s.view.field, "1e400");
    EXPECT_TRUE(s.view.fieldSelected);
}

TEST(ListEditor, OpeningAnItemEditsItWithTheFieldFocusedAndSelected) {
    Session s;
    s.Add("1").Add("2").Add("3");
    s.view.fieldFocused = false;
    s.Open();  // nothing selected: nothing happens
    EXPECT_FALSE(s.state.Editing);
    EXPECT_FALSE(s.view.fieldFocused);
    s.Select(1).Open();
    EXPECT_TRUE(s.state.Editing);
    EXPECT_EQ(s.state.EditIndex, 1);
    EXPECT_EQ(s.view.field, "2");
    EXPECT_TRUE(s.view.fieldFocused);
    EXPECT_TRUE(s.view.fieldSelected);
    // Typing replaces the selected text; Enter stores it in place.
    s.Type("7").Enter();
    EXPECT_EQ(s.view.items, (Items{"1", "7", "3"}));
}

TEST(ListEditor, CopiedTextsAreTheSelectedValueOrEveryValueOneALine) {
    Session s;
    EXPECT_EQ(SelectedItemText(s.view), std::nullopt);
    EXPECT_EQ(AllItemsText(s.view), "");
    s.Add("1.5").Add("2e3").Add(" 4");
    EXPECT_EQ(SelectedItemText(s.view), std::nullopt);
    s.Select(1);
    EXPECT_EQ(SelectedItemText(s.view), "2e3");
    EXPECT_EQ(AllItemsText(s.view), "1.5\n2e3\n 4\n");
    // A copied column pasted back gives the same values; only spaces around
    // a value are not taken.
    Session back;
    back.Paste(AllItemsText(s.view));
    EXPECT_EQ(back.view.items, (Items{"1.5", "2e3", "4"}));
}

}  // namespace
}  // namespace borvanto
