// The measured-values list on page 3, driven through its real controls:
// Enter in Edit11, clicks on items, "Bearbeiten", "Löschen", "Alles löschen",
// columns pasted into Edit11, the list's keys and context menu.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>

#include "GuiTest.h"
#include "ListContract.h"
#include "Unit1.h"
#include "platform/ListBox.h"

namespace {

using borvanto::platform::ListBox;

// The window's list page as the cases of the list editor's rules drive and
// read it: its own view of ListBox1, Edit11 and Label18, the handlers'
// editing state, and the controls themselves for what the user does and sees.
class WindowPage : public borvanto::listcontract::Page {
  public:
    WindowPage(TForm1& form, ListBox* list, QLineEdit* field, QLabel* warning)
        : form_(form), list_(list), field_(field), warning_(warning) {}

    borvanto::ListView& View() override { return form_.ListPage(); }
    borvanto::ListEditState& State() override { return Unit1ListState(); }
    void Select(int index) override { list_->Select(index); }
    bool WarningShown() const override { return warning_->isVisible(); }
    void FocusElsewhere() override { list_->setFocus(); }
    bool FieldFocused() const override { return field_->hasFocus(); }

  private:
    TForm1& form_;
    ListBox* list_;
    QLineEdit* field_;
    QLabel* warning_;
};

}  // namespace

class ListTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    void Enter(const QString& text) {
        guitest::Type(form_->Edit11, text);
        QTest::keyClick(form_->Edit11, Qt::Key_Return);
    }

    void SelectByClick(int row) {
        borvanto::platform::ListBox* list = form_->ListBox1;
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // Opens a control's context menu where a right click would, and picks
    // the command of that name from it.
    void OpenContextMenu(QWidget* control) {
        // A list takes the right click on its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) control = area->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &event);
    }

    void MenuCommand(QWidget* control, const QString& command) {
        OpenContextMenu(control);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu != nullptr, "no context menu");
        auto* action = menu->findChild<QAction*>(command);
        QVERIFY2(action != nullptr, qPrintable("no command " + command));
        QVERIFY2(action->isEnabled(), qPrintable(command + " disabled"));
        menu->close();
        action->trigger();
    }

    // A paste into Edit11 as the user does it: by keys or the context menu.
    void Paste(const QString& how) {
        if (how == "ctrl+v") {
            QTest::keyClick(form_->Edit11, Qt::Key_V, Qt::ControlModifier);
        } else if (how == "shift+insert") {
            QTest::keyClick(form_->Edit11, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == "menu") {
            MenuCommand(form_->Edit11, "edit-paste");
        } else {
            QFAIL(qPrintable("unknown way to paste " + how));
        }
    }

    // One step of a user's session, written "enter:3", "type:7", "select:1",
    // "edit", "delete" or "clear"; "clip:TEXT" puts a text on the clipboard,
    // "paste:HOW" pastes it into Edit11; "list:delete", "list:return" and
    // "dclick:1" are keys and a double-click on the list.
    void Do(const QString& step) {
        const QString verb = step.section(':', 0, 0);
        const QString arg = step.section(':', 1);
        if (verb == "enter") {
            Enter(arg);
        } else if (verb == "type") {
            guitest::Type(form_->Edit11, arg);
        } else if (verb == "return") {
            QTest::keyClick(form_->Edit11, Qt::Key_Return);
        } else if (verb == "select") {
            SelectByClick(arg.toInt());
        } else if (verb == "edit") {
            guitest::Click(Get("Button4"));
        } else if (verb == "delete") {
            guitest::Click(Get("Button2"));
        } else if (verb == "clear") {
            guitest::Click(Get("Button3"));
        } else if (verb == "clip") {
            QGuiApplication::clipboard()->setText(arg);
        } else if (verb == "paste") {
            Paste(arg);
        } else if (verb == "list") {
            QTest::keyClick(form_->ListBox1, arg == "delete" ? Qt::Key_Delete : Qt::Key_Return);
        } else if (verb == "dclick") {
            borvanto::platform::ListBox* list = form_->ListBox1;
            const QPoint at = list->visualRect(list->model()->index(arg.toInt(), 0)).center();
            // As the window system sends it: a click, then the second press
            // as a double-click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
        } else {
            QFAIL(qPrintable("unknown step " + step));
        }
    }

    QStringList Items() const {
        QStringList items;
        for (const QString& item : form_->ListBox1->Items()) items << item;
        return items;
    }

    // What the user sees selected.
    int Selected() const {
        const auto selected = form_->ListBox1->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? -1 : selected.front().row();
    }

  private slots:
    void initTestCase() { guitest::QuietPlatformNotes(); }
    void init() {
        QVERIFY(OpenForm(true));
        ShowPage("TabSheet2");
    }
    void cleanup() { QVERIFY(CloseForm()); }

    // The list editor's rules, case by case as for the window-free list.
    void editorRules_data() {
        QTest::addColumn<int>("index");
        const auto& cases = borvanto::listcontract::Cases();
        for (std::size_t i = 0; i < cases.size(); ++i) {
            QTest::newRow(cases[i].name.c_str()) << static_cast<int>(i);
        }
    }
    void editorRules() {
        QFETCH(int, index);
        WindowPage page(*form_, form_->ListBox1, form_->Edit11, form_->Label18);
        const std::string differences = borvanto::listcontract::Run(
            page, borvanto::listcontract::Cases().at(static_cast<std::size_t>(index)));
        QVERIFY2(differences.empty(), differences.c_str());
    }

    void sessions_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("editIndex");  // checked while editing

        using L = QStringList;
        QTest::newRow("adds in order, as typed")
            << L{"enter:3", "enter:4.5", "enter:1e2", "enter: 2.50"}
            << L{"3", "4.5", "1e2", " 2.50"} << "" << false << -1 << false << 0;
        for (const char* refused : {"", "abc", "0", "-1", "0,5"}) {
            QTest::addRow("refuses \"%s\"", refused)
                << L{"enter:3", QString("enter:") + refused} << L{"3"} << QString(refused) << true
                << -1 << false << 0;
        }
        QTest::newRow("next success hides warning")
            << L{"enter:abc", "enter:5"} << L{"5"} << "" << false << -1 << false << 0;
        QTest::newRow("edit the second of three")
            << L{"enter:1", "enter:2", "enter:3", "select:1", "edit"} << L{"1", "2", "3"} << "2"
            << false << 1 << true << 1;
        QTest::newRow("store the edited value")
            << L{"enter:1", "enter:2", "enter:3", "select:1", "edit", "enter:7"} << L{"1", "7", "3"}
            << "" << false << 1 << false << 0;
        QTest::newRow("store where edit was taken, keep new selection")
            << L{"enter:1", "enter:2", "enter:3", "select:1", "edit", "select:2", "enter:9"}
            << L{"1", "9", "3"} << "" << false << 2 << false << 0;
        QTest::newRow("edit again takes the other item")
            << L{"enter:1", "enter:2", "select:0", "edit", "select:1", "edit"} << L{"1", "2"} << "2"
            << false << 1 << true << 1;
        QTest::newRow("edit without selection")
            << L{"enter:1", "type:x", "edit"} << L{"1"} << "x" << false << -1 << false << 0;
        QTest::newRow("refused while editing stays editing")
            << L{"enter:1", "enter:2", "select:0", "edit", "enter:abc"} << L{"1", "2"} << "abc"
            << true << 0 << true << 0;
        QTest::newRow("buttons leave the warning")
            << L{"enter:1", "enter:abc", "select:0", "edit", "delete"} << L{} << "1" << true << -1
            << false << 0;
        QTest::newRow("delete without selection")
            << L{"enter:1", "enter:2", "delete"} << L{"1", "2"} << "" << false << -1 << false << 0;
        QTest::newRow("delete twice deletes one")
            << L{"enter:1", "enter:2", "enter:3", "select:1", "delete", "delete"} << L{"1", "3"}
            << "" << false << -1 << false << 0;
        QTest::newRow("clear") << L{"enter:1", "enter:2", "select:1", "clear"} << L{} << "" << false
                               << -1 << false << 0;
        QTest::newRow("clear empty list") << L{"clear"} << L{} << "" << false << -1 << false << 0;

        // Deleting while editing: the value taken with "Bearbeiten" is always
        // the one replaced.
        QTest::newRow("delete before the edited item")
            << L{"enter:1", "enter:2", "enter:3", "select:2", "edit", "select:0", "delete"}
            << L{"2", "3"} << "3" << false << -1 << true << 1;
        QTest::newRow("delete before, then store")
            << L{"enter:1", "enter:2",  "enter:3", "select:2",
                 "edit",    "select:0", "delete",  "enter:8"}
            << L{"2", "8"} << "" << false << -1 << false << 0;
        QTest::newRow("delete the edited item ends editing")
            << L{"enter:1", "enter:2", "enter:3", "select:1", "edit", "delete"} << L{"1", "3"}
            << "2" << false << -1 << false << 0;
        QTest::newRow("delete the edited item, then Enter appends")
            << L{"enter:1", "enter:2", "enter:3", "select:1", "edit", "delete", "return"}
            << L{"1", "3", "2"} << "" << false << -1 << false << 0;
        QTest::newRow("delete after the edited item")
            << L{"enter:1", "enter:2",  "enter:3", "select:0",
                 "edit",    "select:2", "delete",  "enter:5"}
            << L{"5", "2"} << "" << false << -1 << false << 0;
        QTest::newRow("clear ends editing, field kept")
            << L{"enter:1", "enter:2", "select:0", "edit", "clear"} << L{} << "1" << false << -1
            << false << 0;
        QTest::newRow("clear while editing, then Enter appends")
            << L{"enter:1", "enter:2", "select:0", "edit", "clear", "return"} << L{"1"} << ""
            << false << -1 << false << 0;

        // The list's keys and mouse do what the buttons do.
        QTest::newRow("Delete key deletes the selected item")
            << L{"enter:1", "enter:2", "enter:3", "select:1", "list:delete"} << L{"1", "3"} << ""
            << false << -1 << false << 0;
        QTest::newRow("Delete key without selection")
            << L{"enter:1", "list:delete"} << L{"1"} << "" << false << -1 << false << 0;
        QTest::newRow("Delete key deletes the edited item, ends editing")
            << L{"enter:1", "enter:2", "select:0", "edit", "list:delete"} << L{"2"} << "1" << false
            << -1 << false << 0;
        QTest::newRow("Enter on the list edits the selected item")
            << L{"enter:1", "enter:2", "enter:3", "select:2", "list:return"} << L{"1", "2", "3"}
            << "3" << false << 2 << true << 2;
        QTest::newRow("Enter on the list without selection")
            << L{"enter:1", "type:x", "list:return"} << L{"1"} << "x" << false << -1 << false << 0;
        QTest::newRow("double-click edits the item")
            << L{"enter:1", "enter:2", "dclick:1"} << L{"1", "2"} << "2" << false << 1 << true << 1;
        QTest::newRow("double-click, then Enter stores")
            << L{"enter:1", "enter:2", "dclick:0", "enter:6"} << L{"6", "2"} << "" << false << 0
            << false << 0;
        QTest::newRow("list keys leave the warning")
            << L{"enter:1", "enter:abc", "select:0", "list:return"} << L{"1"} << "1" << true << 0
            << true << 0;
    }

    // A column pasted into Edit11: every line as if typed and Enter pressed,
    // or none when one is refused.
    void pasting_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("selectedText");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("editing");

        using L = QStringList;
        for (const char* how : {"ctrl+v", "shift+insert", "menu"}) {
            const QString paste = QString("paste:") + how;
            // What was typed and not yet taken stays in the field.
            QTest::addRow("valid column, %s", how)
                << L{"enter:1", "type:typed", "clip:2\n3.5\n1e2\n", paste}
                << L{"1", "2", "3.5", "1e2"} << "typed"
                << "" << false << false;
            QTest::addRow("bad line in the middle, %s", how)
                << L{"enter:1", "clip:2\n0,5\n4\nabc\n", paste} << L{"1"} << "0,5"
                << "0,5" << true << false;
        }
        QTest::newRow("CR LF line ends")
            << L{"clip:4\r\n5\r\n6\r\n", "paste:ctrl+v"} << L{"4", "5", "6"} << ""
            << "" << false << false;
        QTest::newRow("CR line ends") << L{"clip:4\r5\r6", "paste:ctrl+v"} << L{"4", "5", "6"} << ""
                                      << "" << false << false;
        QTest::newRow("spreadsheet cells: tabs and spaces around values")
            << L{"clip:1.5\t\r\n 2 \r\n\t3\t\r\n", "paste:ctrl+v"} << L{"1.5", "2", "3"} << ""
            << "" << false << false;
        QTest::newRow("blank lines skipped")
            << L{"clip:\n7\n\n   \n\t\n8\n\n", "paste:ctrl+v"} << L{"7", "8"} << ""
            << "" << false << false;
        QTest::newRow("a single value with its line break")
            << L{"clip:9.25\r\n", "paste:ctrl+v"} << L{"9.25"} << ""
            << "" << false << false;
        QTest::newRow("while editing: first line replaces the item")
            << L{"enter:1", "enter:2", "enter:3", "select:1", "edit", "clip:7\n8", "paste:ctrl+v"}
            << L{"1", "7", "3", "8"} << ""
            << "" << false << false;
        QTest::newRow("while editing, bad line: edit goes on")
            << L{"enter:1", "enter:2", "select:0", "edit", "clip:5\n-1", "paste:ctrl+v"}
            << L{"1", "2"} << "-1"
            << "-1" << true << true;
        QTest::newRow("good column after a bad one hides the warning")
            << L{"clip:x\n1", "paste:ctrl+v", "clip:2\n3", "paste:ctrl+v"} << L{"2", "3"} << ""
            << "" << false << false;
        QTest::newRow("without a line break: pasted into the field")
            << L{"enter:1", "type:1", "clip:2.5", "paste:ctrl+v"} << L{"1"} << "12.5"
            << "" << false << false;
        QTest::newRow("without a line break, from the menu")
            << L{"type:3", "clip:.5", "paste:menu"} << L{} << "3.5"
            << "" << false << false;
        QTest::newRow("only blank lines: nothing happens")
            << L{"enter:1", "type:4", "clip: \n\n", "paste:ctrl+v"} << L{"1"} << "4"
            << "" << false << false;
        // The field shows a refused line whole, however long.
        const QString longLine = "1.5" + QString(40000, 'x');
        QTest::newRow("long refused line kept whole")
            << L{"clip:1\n" + longLine + "\n", "paste:ctrl+v"} << L{} << longLine << longLine
            << true << false;
    }
    void pasting() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, items);
        QFETCH(QString, field);
        QFETCH(QString, selectedText);
        QFETCH(bool, warning);
        QFETCH(bool, editing);
        for (const QString& step : steps) Do(step);
        QCOMPARE(Items(), items);
        QCOMPARE(form_->Edit11->text(), field);
        QCOMPARE(form_->Edit11->selectedText(), selectedText);
        QCOMPARE(form_->Label18->isVisible(), warning);
        QCOMPARE(Unit1ListState().Editing, editing);
    }

    // The last pasted value is in view, however long the column.
    void longColumnEndsInView() {
        QStringList column;
        for (int i = 1; i <= 2000; ++i) column << QString::number(i) + ".5";
        QGuiApplication::clipboard()->setText(column.join("\n"));
        Paste("ctrl+v");
        QCOMPARE(form_->ListBox1->Count(), 2000);
        auto* list = form_->ListBox1;
        const QRect last = list->visualRect(list->model()->index(1999, 0));
        QVERIFY(list->viewport()->rect().contains(last));
    }

    void overflowInAColumnTakesNone() {
        Enter("3");
        QGuiApplication::clipboard()->setText("4\n1e400\n5\n");
        guitest::BoxAnswerer answer("Qarvel Borvanto", form_.get());
        Paste("ctrl+v");
        VERIFY_BOX_SHOWN(answer.Seen());
        QCOMPARE(answer.Seen().text, QString("Gleitkommaüberlauf."));
        QCOMPARE(Items(), QStringList{"3"});
        QVERIFY(!form_->Label18->isVisible());
        // The overflowing line is shown selected, as a refused line is.
        QCOMPARE(form_->Edit11->text(), QString("1e400"));
        QCOMPARE(form_->Edit11->selectedText(), QString("1e400"));
    }

    // Enter or a double-click on an item opens it for editing with the focus
    // in the field and the value selected: typing replaces it, Enter stores
    // it. A click on "Bearbeiten" leaves the focus where it is.
    void openedItemIsReadyForTyping_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("focused");
        QTest::newRow("Enter on the list") << "list:return" << true;
        QTest::newRow("double-click") << "dclick:1" << true;
        QTest::newRow("Bearbeiten button") << "edit" << false;
    }
    void openedItemIsReadyForTyping() {
        QFETCH(QString, how);
        QFETCH(bool, focused);
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        for (const char* v : {"1", "2", "3"}) Enter(v);
        SelectByClick(1);
        Do(how);
        QCOMPARE(form_->Edit11->text(), QString("2"));
        QCOMPARE(QApplication::focusWidget() == form_->Edit11, focused);
        if (!focused) return;
        QCOMPARE(form_->Edit11->selectedText(), QString("2"));
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Items(), (QStringList{"1", "7", "3"}));
    }

    // Copy all, clear, paste: the same values again.
    void copyAllRoundTrip() {
        const QStringList values{"3", "4.5", "1e2", "2.50", "007"};
        for (const QString& v : values) Enter(v);
        MenuCommand(form_->ListBox1, "copyAllValues");
        QCOMPARE(QGuiApplication::clipboard()->text(), values.join("\n") + "\n");
        guitest::Click(Get("Button3"));
        QCOMPARE(form_->ListBox1->Count(), 0);
        Paste("ctrl+v");
        QCOMPARE(Items(), values);
        QVERIFY(!form_->Label18->isVisible());
    }

    void copyOneValue() {
        for (const char* v : {"3", "4.5", "1e2"}) Enter(v);
        SelectByClick(1);
        MenuCommand(form_->ListBox1, "copyValue");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("4.5"));
        // Ctrl+C copies the selected value too.
        SelectByClick(2);
        QTest::keyClick(form_->ListBox1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1e2"));
    }

    // What cannot be copied is offered disabled.
    void copyCommandsNeedValues() {
        auto enabled = [&](const char* command) {
            OpenContextMenu(form_->ListBox1);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (menu == nullptr) qFatal("no context menu");
            const bool on = menu->findChild<QAction*>(command)->isEnabled();
            menu->close();
            return on;
        };
        QVERIFY(!enabled("copyValue"));
        QVERIFY(!enabled("copyAllValues"));
        Enter("1");
        QVERIFY(!enabled("copyValue"));
        QVERIFY(enabled("copyAllValues"));
    }
    void sessions() {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, items);
        QFETCH(QString, field);
        QFETCH(bool, warning);
        QFETCH(int, selected);
        QFETCH(bool, editing);
        QFETCH(int, editIndex);
        for (const QString& step : steps) Do(step);
        QCOMPARE(Items(), items);
        QCOMPARE(form_->Edit11->text(), field);
        QCOMPARE(form_->Label18->isVisible(), warning);
        QCOMPARE(Selected(), selected);
        QCOMPARE(Unit1ListState().Editing, editing);
        if (editing) QCOMPARE(Unit1ListState().EditIndex, editIndex);
    }

    void enterEmptiesAndFocusesTheField() {
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        form_->Edit11->setText("3");
        form_->ListBox1->setFocus();
        QTest::keyClick(form_->Edit11, Qt::Key_Return);
        QCOMPARE(Items(), QStringList{"3"});
        QVERIFY(form_->Edit11->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), form_->Edit11);
    }

    void otherKeysTypeNormally() {
        guitest::Type(form_->Edit11, "12.5");
        QCOMPARE(form_->Edit11->text(), QString("12.5"));
        QCOMPARE(form_->ListBox1->Count(), 0);
    }

    void overflowReportedListUnchanged() {
        Enter("3");
        Enter("abc");
        QVERIFY(form_->Label18->isVisible());
        guitest::Type(form_->Edit11, "1e400");
        guitest::BoxAnswerer answer("Qarvel Borvanto", form_.get());
        QTest::keyClick(form_->Edit11, Qt::Key_Return);
        VERIFY_BOX_SHOWN(answer.Seen());
        QCOMPARE(answer.Seen().text, QString("Gleitkommaüberlauf."));
        QVERIFY(!form_->Label18->isVisible());
        QCOMPARE(Items(), QStringList{"3"});
        QCOMPARE(form_->Edit11->text(), QString("1e400"));
        QVERIFY(!Unit1ListState().Editing);
    }

    void warningIsRedBelowTheField() {
        Enter("abc");
        QVERIFY(form_->Label18->isVisible());
        QCOMPARE(form_->Label18->geometry().topLeft(), QPoint(168, 64));
        QCOMPARE(form_->Label18->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    void rowsAreDesignedHeight() {
        Enter("1");
        Enter("2");
        auto row = [&](int r) {
            return form_->ListBox1->visualRect(form_->ListBox1->model()->index(r, 0));
        };
        QCOMPARE(row(1).height(), 15);
        QCOMPARE(row(1).top(), row(0).top() + 15);
        // The text fills the list's width, with no column lines or headers.
        QCOMPARE(row(0).left(), 0);
        QCOMPARE(row(0).width(), form_->ListBox1->viewport()->width());
    }
};

BORVANTO_GUI_TEST_MAIN(ListTest)
#include "tst_list.moc"
