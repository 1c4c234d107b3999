// The measured-values list on page 3 in the window. The list editor's rules
// hold for the window's list page as for the window-free list: the same table
// of cases runs against both. The rest is what only the window shows: Enter,
// Delete, clicks, double-clicks, pastes and menus reaching the editor, where
// the focus goes, the boxes and the layout.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include "GuiTest.h"
#include "ListContract.h"
#include "form/Unit1Handlers.h"
#include "window/Unit1.h"
#include "window/platform/BusyCue.h"
#include "window/platform/ListBox.h"

namespace {

using borvanto::platform::ListBox;

// The window's list page as the cases of the list editor's rules drive and
// read it: its own view of ListBox1, Edit11 and Label18, the handlers'
// editing state, and the controls themselves for what the user does and sees.
class WindowPage : public borvanto::listcontract::Page {
  public:
    WindowPage(TForm1& form, ListBox* list, QLineEdit* field, QLabel* warning)
        : form_(form), list_(list), field_(field), warning_(warning) {}

    borvanto::ListEditorView& View() override { return form_.ListPage(); }
    borvanto::ListEditState& State() override { return borvanto::handlers::ListState(); }
    void Select(int index) override { list_->Select(index); }
    bool WarningShown() const override { return warning_->isVisible(); }
    void FocusElsewhere() override { list_->setFocus(); }
    bool FieldFocused() const override { return field_->hasFocus(); }
    // Ctrl+Z as the user presses it in the field.
    void Undo() override { QTest::keyClick(field_, Qt::Key_Z, Qt::ControlModifier); }
    void UndoOnList() override {
        list_->setFocus();
        QTest::keyClick(list_, Qt::Key_Z, Qt::ControlModifier);
    }

  private:
    TForm1& form_;
    ListBox* list_;
    QLineEdit* field_;
    QLabel* warning_;
};

}  // namespace

class ListTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    QLineEdit* Field() const { return Get<QLineEdit>("Edit11"); }
    QLabel* Warning() const { return Get<QLabel>("Label18"); }
    ListBox* List() const {
        auto* list = dynamic_cast<ListBox*>(Get("ListBox1"));
        if (list == nullptr) qFatal("ListBox1 is no list box");
        return list;
    }

    void Enter(const QString& text) {
        guitest::Type(Field(), text);
        QTest::keyClick(Field(), Qt::Key_Return);
    }

    QPoint RowCenter(int row) const {
        return List()->visualRect(List()->model()->index(row, 0)).center();
    }

    void SelectByClick(int row) {
        QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, RowCenter(row));
    }

    // As the window system sends a double-click: a click, then the second
    // press as a double-click.
    void DoubleClick(int row) {
        QWidget* viewport = List()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, RowCenter(row));
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, RowCenter(row));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, RowCenter(row));
    }

    // Opens a control's context menu where a right click would.
    void OpenContextMenu(QWidget* control) {
        // A list takes the right click on its viewport.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) control = area->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                control->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(control, &event);
    }

    // Picks the command of that name from a control's context menu.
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

    // A paste into Edit11 as the user does it: by keys or the context menu;
    // or the clipboard's text dropped there.
    void Paste(const QString& how) {
        if (how == "ctrl+v") {
            QTest::keyClick(Field(), Qt::Key_V, Qt::ControlModifier);
        } else if (how == "shift+insert") {
            QTest::keyClick(Field(), Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == "menu") {
            MenuCommand(Field(), "edit-paste");
        } else if (how == "drop") {
            guitest::DropText(Field(), QGuiApplication::clipboard()->text());
        } else {
            QFAIL(qPrintable("unknown way to paste " + how));
        }
    }

    // A paste onto the list itself, by keys or its context menu.
    void PasteOntoList(const QString& how) {
        if (how == "ctrl+v") {
            QTest::keyClick(List(), Qt::Key_V, Qt::ControlModifier);
        } else if (how == "shift+insert") {
            QTest::keyClick(List(), Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == "menu") {
            MenuCommand(List(), "paste");
        } else {
            QFAIL(qPrintable("unknown way to paste " + how));
        }
    }

    QStringList Items() const {
        QStringList items;
        for (const QString& item : List()->Items()) items << item;
        return items;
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
        WindowPage page(*form_, List(), Field(), Warning());
        const std::string differences = borvanto::listcontract::Run(
            page, borvanto::listcontract::Cases().at(static_cast<std::size_t>(index)));
        QVERIFY2(differences.empty(), differences.c_str());
    }

    // Each button, key and mouse action of the list page reaches the editor
    // entry point it stands for. The field holds a text not yet taken, the
    // second of three items is selected with a click, and the list has the
    // focus. An item opened from the list has the focus in the field with
    // its value selected, so that typing replaces it and Enter stores it.
    void actionsReachTheEditor_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("focused");  // the field has the focus
        using L = QStringList;
        QTest::newRow("Bearbeiten clicked")
            << "click:Button4" << L{"1", "2", "3"} << "2" << true << false;
        QTest::newRow("Loeschen clicked")
            << "click:Button2" << L{"1", "3"} << "4.5" << false << false;
        QTest::newRow("Alles loeschen clicked")
            << "click:Button3" << L{} << "4.5" << false << false;
        QTest::newRow("Delete on the list")
            << "list:delete" << L{"1", "3"} << "4.5" << false << false;
        QTest::newRow("Return on the list")
            << "list:return" << L{"1", "2", "3"} << "2" << true << true;
        QTest::newRow("keypad Enter on the list")
            << "list:enter" << L{"1", "2", "3"} << "2" << true << true;
        QTest::newRow("double-click on the item")
            << "dclick" << L{"1", "2", "3"} << "2" << true << true;
        QTest::newRow("Return in the field")
            << "field:return" << L{"1", "2", "3", "4.5"} << "" << false << true;
    }
    void actionsReachTheEditor() {
        QFETCH(QString, action);
        QFETCH(QStringList, items);
        QFETCH(QString, field);
        QFETCH(bool, editing);
        QFETCH(bool, focused);
        for (const char* v : {"1", "2", "3"}) Enter(v);
        guitest::Type(Field(), "4.5");
        SelectByClick(1);
        QCOMPARE(List()->Selected(), 1);
        QVERIFY(QApplication::focusWidget() == List());

        if (action.startsWith("click:")) {
            guitest::Click(Get(action.section(':', 1)));
        } else if (action == "list:delete") {
            QTest::keyClick(List(), Qt::Key_Delete);
        } else if (action == "list:return") {
            QTest::keyClick(List(), Qt::Key_Return);
        } else if (action == "list:enter") {
            QTest::keyClick(List(), Qt::Key_Enter, Qt::KeypadModifier);
        } else if (action == "dclick") {
            DoubleClick(1);
        } else if (action == "field:return") {
            QTest::keyClick(Field(), Qt::Key_Return);
        } else {
            QFAIL(qPrintable("unknown action " + action));
        }
        QCOMPARE(Items(), items);
        QCOMPARE(Field()->text(), field);
        QCOMPARE(borvanto::handlers::ListState().Editing, editing);
        QCOMPARE(QApplication::focusWidget() == Field(), focused);
        if (!(editing && focused)) return;
        QCOMPARE(Field()->selectedText(), QString("2"));
        QTest::keyClicks(QApplication::focusWidget(), "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(Items(), (QStringList{"1", "7", "3"}));
    }

    // Each way of pasting or dropping into Edit11 offers the text to the
    // editor: a column goes to the list, and what was typed and not yet
    // taken stays in the field, also when part of it was selected (only a
    // text selected whole is replaced); a refused line is left selected in
    // the field for mending. A text without a line break goes into the field
    // as typed. A paste onto the list ("list:" and the way) takes the text as
    // a paste into Edit11 takes a column, a single value included.
    void pastingReachesTheEditor_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("selectFirst");  // characters of "typed" selected beforehand
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("selected");  // Edit11's selected text afterwards
        QTest::addColumn<bool>("warning");
        using L = QStringList;
        for (const char* how : {"ctrl+v", "shift+insert", "menu", "drop"}) {
            QTest::addRow("a column, %s", how) << how << 0 << "2\n3.5\n1e2\n"
                                               << L{"1", "2", "3.5", "1e2"} << "typed"
                                               << "" << false;
        }
        QTest::newRow("a column, typed text selected in part") << "ctrl+v" << 2 << "2\n3\n"
                                                               << L{"1", "2", "3"} << "typed"
                                                               << "" << false;
        QTest::newRow("a column with a refused line") << "ctrl+v" << 0 << "2\n0,5\n4\n"
                                                      << L{"1"} << "0,5"
                                                      << "0,5" << true;
        QTest::newRow("one value, ctrl+v") << "ctrl+v" << 0 << "2.5" << L{"1"} << "typed2.5"
                                           << "" << false;
        QTest::newRow("one value, menu") << "menu" << 0 << "2.5" << L{"1"} << "typed2.5"
                                         << "" << false;
        QTest::newRow("a column with a refused line, dropped") << "drop" << 0 << "2\n0,5\n4\n"
                                                               << L{"1"} << "0,5"
                                                               << "0,5" << true;
        QTest::newRow("only blank lines, ctrl+v") << "ctrl+v" << 0 << " \n\n"
                                                  << L{"1"} << "typed"
                                                  << "" << false;
        for (const char* how : {"list:ctrl+v", "list:shift+insert", "list:menu"}) {
            QTest::addRow("onto the list: a column, %s", how + 5)
                << how << 0 << "2\n3.5\n1e2\n"
                << L{"1", "2", "3.5", "1e2"} << "typed"
                << "" << false;
        }
        QTest::newRow("onto the list: a spreadsheet column, CR LF")
            << "list:menu" << 0 << " 2\t\r\n 3.5\r\n"
            << L{"1", "2", "3.5"} << "typed"
            << "" << false;
        QTest::newRow("onto the list: one value")
            << "list:ctrl+v" << 0 << "2.5" << L{"1", "2.5"} << "typed"
            << "" << false;
        QTest::newRow("onto the list: one spreadsheet cell")
            << "list:shift+insert" << 0 << "2.5\r\n"
            << L{"1", "2.5"} << "typed"
            << "" << false;
        QTest::newRow("onto the list: a column with a refused line")
            << "list:ctrl+v" << 0 << "2\n0,5\n4\n"
            << L{"1"} << "0,5"
            << "0,5" << true;
        QTest::newRow("onto the list: one refused value")
            << "list:menu" << 0 << "abc" << L{"1"} << "abc"
            << "abc" << true;
        QTest::newRow("onto the list: only blank lines") << "list:ctrl+v" << 0 << " \n\n"
                                                         << L{"1"} << "typed"
                                                         << "" << false;
    }
    void pastingReachesTheEditor() {
        QFETCH(QString, how);
        QFETCH(int, selectFirst);
        QFETCH(QString, clip);
        QFETCH(QStringList, items);
        QFETCH(QString, field);
        QFETCH(QString, selected);
        QFETCH(bool, warning);
        Enter("1");
        guitest::Type(Field(), "typed");
        if (selectFirst > 0) Field()->setSelection(0, selectFirst);
        const bool ontoList = how.startsWith("list:");
        if (ontoList) {
            SelectByClick(0);
            QVERIFY(QApplication::focusWidget() == List());
        }
        QGuiApplication::clipboard()->setText(clip);
        if (ontoList) {
            PasteOntoList(how.mid(5));
        } else {
            Paste(how);
        }
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Items(), items);
        QCOMPARE(Field()->text(), field);
        QCOMPARE(Field()->selectedText(), selected);
        QCOMPARE(Warning()->isVisible(), warning);
    }

    // Ctrl+Z right after a column paste, by any way of pasting, pressed in
    // the field or on the list, takes the whole paste back: the items, the
    // selected one, the text typed and not yet taken. A second Ctrl+Z and
    // Ctrl+Y or Ctrl+Shift+Z (redo) then change nothing.
    void ctrlZTakesBackAColumnPaste_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("onList");  // Ctrl+Z pressed with the focus on the list
        for (const char* how :
             {"ctrl+v", "shift+insert", "menu", "drop", "list:ctrl+v", "list:menu"}) {
            QTest::addRow("pasted by %s, Ctrl+Z in the field", how) << how << false;
            QTest::addRow("pasted by %s, Ctrl+Z on the list", how) << how << true;
        }
    }
    void ctrlZTakesBackAColumnPaste() {
        QFETCH(QString, how);
        QFETCH(bool, onList);
        Enter("1");
        Enter("2");
        SelectByClick(0);
        guitest::Type(Field(), "4.2");
        QGuiApplication::clipboard()->setText("3\r\n4.5\r\n1e2\r\n");
        if (how.startsWith("list:")) {
            List()->setFocus();
            PasteOntoList(how.mid(5));
        } else {
            Paste(how);
        }
        if (QTest::currentTestFailed()) return;
        QCOMPARE(Items(), (QStringList{"1", "2", "3", "4.5", "1e2"}));
        QWidget* target = onList ? static_cast<QWidget*>(List()) : Field();
        target->setFocus();
        QTest::keyClick(target, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Items(), (QStringList{"1", "2"}));
        QCOMPARE(List()->Selected(), 0);
        QCOMPARE(Field()->text(), QString("4.2"));
        const QKeySequence again[] = {QKeySequence(Qt::CTRL | Qt::Key_Z),
                                      QKeySequence(Qt::CTRL | Qt::Key_Y),
                                      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)};
        for (const QKeySequence& keys : again) {
            QTest::keySequence(target, keys);
            QCOMPARE(Items(), (QStringList{"1", "2"}));
            QCOMPARE(Field()->text(), QString("4.2"));
        }
    }

    // After the paste, any other change ends the chance: Ctrl+Z in the field
    // is then the field's own undo, and the pasted values stay.
    void ctrlZAfterAnotherChangeIsTheFieldsOwn_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("field");  // after Ctrl+Z
        using L = QStringList;
        const L pasted{"1", "3", "4.5"};
        QTest::newRow("a typed character") << "type" << pasted << "4.2";
        QTest::newRow("Backspace") << "backspace" << pasted << "4.2";
        QTest::newRow("one value pasted into the field") << "paste-value" << pasted << "4.2";
        QTest::newRow("Enter") << "enter" << L{"1", "3", "4.5", "4.2"} << "";
        QTest::newRow("Delete on the list") << "delete" << L{"3", "4.5"} << "4.2";
        QTest::newRow("Alles loeschen") << "clear" << L{} << "4.2";
        QTest::newRow("Bearbeiten") << "edit" << pasted << "1";
    }
    void ctrlZAfterAnotherChangeIsTheFieldsOwn() {
        QFETCH(QString, change);
        QFETCH(QStringList, items);
        QFETCH(QString, field);
        Enter("1");
        guitest::Type(Field(), "4.2");
        QGuiApplication::clipboard()->setText("3\n4.5\n");
        Paste("ctrl+v");
        QCOMPARE(Items(), (QStringList{"1", "3", "4.5"}));
        if (change == "type") {
            QTest::keyClicks(Field(), "9");
        } else if (change == "backspace") {
            QTest::keyClick(Field(), Qt::Key_Backspace);
        } else if (change == "paste-value") {
            QGuiApplication::clipboard()->setText("7");
            Paste("ctrl+v");
            QCOMPARE(Field()->text(), QString("4.27"));
        } else if (change == "enter") {
            QTest::keyClick(Field(), Qt::Key_Return);
        } else if (change == "delete") {
            SelectByClick(0);
            QTest::keyClick(List(), Qt::Key_Delete);
        } else if (change == "clear") {
            guitest::Click(Get("Button3"));
        } else if (change == "edit") {
            SelectByClick(0);
            guitest::Click(Get("Button4"));
        } else {
            QFAIL(qPrintable("unknown change " + change));
        }
        QTest::keyClick(Field(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Items(), items);
        QCOMPARE(Field()->text(), field);
    }

    // The cue a paste runs under: once it has run past the moment a user
    // waits without a sign, the cursor is busy and a request to close the
    // window is refused; when it ends, the cursor is the window's own again
    // and the window closes as before. (The wait only brings the cue past
    // that moment; nothing here depends on how fast anything is.)
    void aLongPasteShowsItIsBusy() {
        QVERIFY(QApplication::overrideCursor() == nullptr);
        {
            const borvanto::platform::BusyCue busy;
            borvanto::platform::BusyCue::Working();
            QVERIFY2(QApplication::overrideCursor() == nullptr, "busy at once");
            QTest::qWait(400);
            // As a close by the window manager arrives: while the program is busy.
            QMetaObject::invokeMethod(form_.get(), &QWidget::close, Qt::QueuedConnection);
            borvanto::platform::BusyCue::Working();
            QVERIFY(QApplication::overrideCursor() != nullptr);
            QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
            QVERIFY2(form_->isVisible(), "closed while busy");
        }
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QVERIFY(form_->close());
    }

    // "Einfügen" is offered enabled only while the clipboard holds a text.
    void pasteCommandNeedsAText_data() {
        QTest::addColumn<QString>("holds");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("a picture") << "picture" << false;
        QTest::newRow("a text") << "text" << true;
    }
    void pasteCommandNeedsAText() {
        QFETCH(QString, holds);
        QFETCH(bool, enabled);
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        if (holds == "picture") {
            auto* data = new QMimeData;
            data->setData("image/png", QByteArray("\x89PNG\r\n\x1a\n", 8));
            clipboard->setMimeData(data);
        } else if (holds == "text") {
            clipboard->setText("2.5");
        }
        OpenContextMenu(List());
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu != nullptr, "no context menu");
        auto* paste = menu->findChild<QAction*>("paste");
        QVERIFY2(paste != nullptr, "no command paste");
        QCOMPARE(paste->text(), QString("&Einfügen"));
        QCOMPARE(paste->isEnabled(), enabled);
        menu->close();
    }

    // Shift+F10 on the list opens its menu, as the menu key and a right
    // click do, on every platform.
    void shiftF10OpensTheMenu() {
        Enter("1");
        SelectByClick(0);
        QTest::keyClick(List(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu != nullptr, "no context menu");
        QCOMPARE(menu->objectName(), QString("ListBoxMenu"));
        QVERIFY(menu->findChild<QAction*>("paste") != nullptr);
        menu->close();
    }

    // The last pasted value is in view, however long the column.
    void longColumnEndsInView() {
        QStringList column;
        for (int i = 1; i <= 2000; ++i) column << QString::number(i) + ".5";
        QGuiApplication::clipboard()->setText(column.join("\n"));
        Paste("ctrl+v");
        QCOMPARE(List()->Count(), 2000);
        const QRect last = List()->visualRect(List()->model()->index(1999, 0));
        QVERIFY(List()->viewport()->rect().contains(last));
    }

    // A value too large for any number shows the error box; the list stays
    // as it was, and the field shows the value (a pasted line selected, as
    // a refused line is) when the box has gone.
    void overflowIsReportedInABox_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("selected");  // Edit11's selected text afterwards
        QTest::newRow("Return in the field") << "return"
                                             << "";
        QTest::newRow("a pasted column") << "paste"
                                         << "1e400";
        QTest::newRow("a column pasted onto the list") << "list"
                                                       << "1e400";
    }
    void overflowIsReportedInABox() {
        QFETCH(QString, how);
        QFETCH(QString, selected);
        Enter("3");
        guitest::BoxAnswerer answer("Qarvel Borvanto", form_.get());
        if (how == "return") {
            Enter("1e400");
        } else {
            QGuiApplication::clipboard()->setText("4\n1e400\n5\n");
            if (how == "list") {
                List()->setFocus();
                PasteOntoList("ctrl+v");
            } else {
                Paste("ctrl+v");
            }
        }
        VERIFY_BOX_SHOWN(answer.Seen());
        QCOMPARE(answer.Seen().text, QString("Gleitkommaüberlauf."));
        QCOMPARE(Items(), QStringList{"3"});
        QCOMPARE(Field()->text(), QString("1e400"));
        QCOMPARE(Field()->selectedText(), selected);
    }

    // Copy all, clear, paste: the same values again, through the system's
    // clipboard.
    void copyAllRoundTrip() {
        const QStringList values{"3", "4.5", "1e2", "2.50", "007"};
        for (const QString& v : values) Enter(v);
        MenuCommand(List(), "copyAllValues");
        QCOMPARE(QGuiApplication::clipboard()->text(), values.join("\n") + "\n");
        guitest::Click(Get("Button3"));
        QCOMPARE(List()->Count(), 0);
        Paste("ctrl+v");
        QCOMPARE(Items(), values);
        QVERIFY(!Warning()->isVisible());
    }

    void copyOneValue() {
        for (const char* v : {"3", "4.5", "1e2"}) Enter(v);
        SelectByClick(1);
        MenuCommand(List(), "copyValue");
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("4.5"));
        // Ctrl+C copies the selected value too.
        SelectByClick(2);
        QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1e2"));
        // With the selected value deleted, another item is still current but
        // none selected: Ctrl+C copies nothing.
        QTest::keyClick(List(), Qt::Key_Delete);
        QCOMPARE(List()->Selected(), -1);
        QTest::keyClick(List(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QString("1e2"));
    }

    // What cannot be copied is offered disabled.
    void copyCommandsNeedValues() {
        auto enabled = [&](const char* command) {
            OpenContextMenu(List());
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

    // Only Enter goes to the editor; every other key types into the field.
    void otherKeysTypeNormally() {
        guitest::Type(Field(), " 1,5e-3 x");
        QCOMPARE(Field()->text(), QString(" 1,5e-3 x"));
        QCOMPARE(List()->Count(), 0);
    }

    void warningIsRedBelowTheField() {
        Enter("abc");
        QVERIFY(Warning()->isVisible());
        QCOMPARE(Warning()->geometry().topLeft(), QPoint(168, 64));
        QCOMPARE(Warning()->palette().color(QPalette::WindowText), QColor(Qt::red));
    }

    void rowsAreDesignedHeight() {
        Enter("1");
        Enter("2");
        auto row = [&](int r) { return List()->visualRect(List()->model()->index(r, 0)); };
        QCOMPARE(row(1).height(), 15);
        QCOMPARE(row(1).top(), row(0).top() + 15);
        // The text fills the list's width, with no column lines or headers.
        QCOMPARE(row(0).left(), 0);
        QCOMPARE(row(0).width(), List()->viewport()->width());
    }
};

BORVANTO_GUI_TEST_MAIN(ListTest)
#include "tst_list.moc"
