// How texts enter the fields and leave the result boxes, through the real
// clipboard, keys and mouse: a pasted or dropped text is taken up to its
// first line break, a double-click in a result box selects a whole value,
// and the keypad's decimal key types a point in the number fields.
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>

#include "GuiTest.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"

using Fields = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Fields)

namespace {

const QString kInvalidCaption = "Fehler!";

// A page's button and its result box.
struct Page {
    QString sheet;
    QString button;
    QString memo;
};

Page PageOf(const QString& button) {
    if (button == "Button6") return {"TabSheet3", "Button6", "Memo3"};
    if (button == "Button5") return {"TabSheet2", "Button5", "Memo2"};
    return {"TabSheet1", "Button1", "Memo1"};
}

}  // namespace

class TextsTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    // Opens a control's context menu where a right click would and picks
    // the command of that name or whose caption starts so.
    void MenuCommand(QWidget* control, const QString& caption) {
        QWidget* target = control;
        if (auto* area = qobject_cast<QAbstractScrollArea*>(control)) target = area->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                                target->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(target, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu != nullptr, "no context menu");
        QAction* command = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == caption || action->text().startsWith(caption)) {
                command = action;
            }
        }
        QVERIFY2(command != nullptr, qPrintable("no command " + caption));
        QVERIFY2(command->isEnabled(), qPrintable(caption + " disabled"));
        menu->close();
        command->trigger();
    }

    void Paste(QLineEdit* field, const QString& how, const QString& text) {
        if (how == "drop") {
            guitest::DropText(field, text);
            return;
        }
        if (how == "middle") {
            QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
            QTest::mouseClick(field, Qt::MiddleButton);
            return;
        }
        QGuiApplication::clipboard()->setText(text);
        if (how == "ctrl+v") {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (how == "shift+insert") {
            QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (how == "menu") {
            MenuCommand(field, QLineEdit::tr("&Paste"));
        } else {
            QFAIL(qPrintable("unknown way to paste " + how));
        }
    }

    // The page's lines after its button, and the invalid-value box's text
    // if it showed instead.
    QStringList Calculate(const Page& page, QString* invalid) {
        guitest::BoxAnswerer answer(kInvalidCaption, form_.get());
        guitest::Click(Get(page.button));
        *invalid = answer.Seen().shown ? answer.Seen().text : QString();
        return guitest::Lines(Get<QPlainTextEdit>(page.memo));
    }

    // The page a control stands on.
    static QString SheetOf(QWidget* control) {
        for (QWidget* w = control; w != nullptr; w = w->parentWidget()) {
            if (w->objectName().startsWith("TabSheet")) return w->objectName();
        }
        qFatal("%s stands on no page", qPrintable(control->objectName()));
    }

    // Double-clicks as the window system sends one: a click, the second
    // press and the double-click; the button stays down.
    void DoubleClickHold(QPlainTextEdit* memo, QPoint at) {
        QWidget* viewport = memo->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    }

    // Where the pointer stands over the character at `offset` of a line
    // holding `word` as a blank-separated word: its left half or right half.
    QPoint PointAt(QPlainTextEdit* memo, const QString& word, int offset, bool rightHalf) {
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
            const QStringList words = b.text().split(' ');
            if (!words.contains(word)) continue;
            int start = 0;
            for (const QString& w : words) {
                if (w == word) break;
                start += static_cast<int>(w.size()) + 1;
            }
            QTextCursor cursor(b);
            cursor.setPosition(b.position() + start + offset);
            const QRect left = memo->cursorRect(cursor);
            cursor.movePosition(QTextCursor::NextCharacter);
            const QRect right = memo->cursorRect(cursor);
            const int x = left.x() + (right.x() - left.x()) * (rightHalf ? 3 : 1) / 4;
            return {x, left.center().y()};
        }
        qFatal("no line holds %s", qPrintable(word));
    }

    // Left-button input as the window system delivers it, through the
    // window, a few milliseconds apart: Qt itself makes a double-click of
    // two quick presses, as from a real mouse.
    struct MouseStep {
        QEvent::Type type;
        QPoint at;  // in the target's coordinates
    };
    void SystemMouse(QWidget* target, std::initializer_list<MouseStep> steps) {
        QWindow* window = target->window()->windowHandle();
        for (const MouseStep& step : steps) {
            const QPoint at = target->mapTo(target->window(), step.at);
            if (step.type == QEvent::MouseButtonPress) held_ = Qt::LeftButton;
            if (step.type == QEvent::MouseButtonRelease) held_ = Qt::NoButton;
            QTest::lastMouseTimestamp += 20;
            qt_handleMouseEvent(window, at, window->mapToGlobal(at), held_,
                                step.type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                                step.type, {}, QTest::lastMouseTimestamp);
            QApplication::processEvents();
        }
        // The next gesture starts afresh, not as a double-click.
        if (held_ == Qt::NoButton) QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    }
    Qt::MouseButtons held_ = Qt::NoButton;

    // The primary selection as another program gets it from the X server,
    // through xclip; the event loop runs meanwhile, so that this program
    // can answer the request.
    static QString PrimaryAsOthersSeeIt() {
        const QString xclip = QStandardPaths::findExecutable("xclip");
        if (xclip.isEmpty()) qFatal("xclip is not installed (scripts/setup.sh installs it)");
        QProcess reader;
        reader.start(xclip, {"-o", "-selection", "primary"});
        if (!QTest::qWaitFor([&] { return reader.state() == QProcess::NotRunning; }, 10000)) {
            reader.kill();
            reader.waitForFinished();
            return "(xclip got no answer)";
        }
        return QString::fromUtf8(reader.readAllStandardOutput());
    }

    // The list page with the values entered into its list, one by one.
    void FillList(const QStringList& values) {
        ShowPage("TabSheet2");
        for (const QString& v : values) {
            guitest::Type(form_->Edit11, v);
            QTest::keyClick(form_->Edit11, Qt::Key_Return);
        }
    }

    QPoint RowCenter(int row) const {
        auto* list = Get<borvanto::platform::ListBox>("ListBox1");
        return list->visualRect(list->model()->index(row, 0)).center();
    }

    // Does what a row of clipboardRoutes names and returns the control that
    // then holds the selection, or null after a copy command.
    QWidget* SelectOrCopy(const QString& source) {
        const auto calculated = [this](const QString& button) {
            const Page page = PageOf(button);
            ShowPage(page.sheet);
            QString invalid;
            Calculate(page, &invalid);
            if (!invalid.isEmpty()) qFatal("%s", qPrintable(invalid));
            return Get<QPlainTextEdit>(page.memo);
        };
        const auto doubleClick = [&](const QString& word, int offset, const QString& toWord) {
            QPlainTextEdit* memo = calculated("Button1");
            QWidget* viewport = memo->viewport();
            const QPoint at = PointAt(memo, word, offset, false);
            // The window system gives a click outside the box to another control.
            if (!viewport->rect().contains(at)) {
                QTest::qFail(qPrintable(word + " is not in sight in the box (the faces?)"),
                             __FILE__, __LINE__);
                return memo;
            }
            SystemMouse(viewport, {{QEvent::MouseButtonPress, at},
                                   {QEvent::MouseButtonRelease, at},
                                   {QEvent::MouseButtonPress, at}});
            QPoint end = at;
            if (!toWord.isEmpty()) {
                end = PointAt(memo, toWord, 1, false);
                SystemMouse(viewport,
                            {{QEvent::MouseMove, (at + end) / 2}, {QEvent::MouseMove, end}});
            }
            SystemMouse(viewport, {{QEvent::MouseButtonRelease, end}});
            return memo;
        };
        auto* rows = Get<borvanto::platform::ListBox>("ListBox1")->viewport();
        const auto clickRow = [&](int row) {
            SystemMouse(rows, {{QEvent::MouseButtonPress, RowCenter(row)},
                               {QEvent::MouseButtonRelease, RowCenter(row)}});
        };
        const auto fieldWith = [this](const QString& name, const QString& text) {
            auto* field = Get<QLineEdit>(name);
            ShowPage(SheetOf(field));
            guitest::Type(field, text);
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(2, field->height() / 2));
            return field;
        };
        auto* list = Get<borvanto::platform::ListBox>("ListBox1");
        const QStringList values{"1.25", "2.5", "0.0160377"};

        if (source == "double-click") return doubleClick("0.0160377", 0, "");
        if (source == "double-click on a volume") return doubleClick("8.02ml", 2, "");
        if (source == "double-click, dragged on by words") {
            return doubleClick("8.02ml", 1, "14.15ml");
        }
        if (source == "select-all keys, result box") {
            FillList({"1.25", "2.5"});
            QPlainTextEdit* memo = calculated("Button5");
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
            return memo;
        }
        if (source == "select-all menu, result box") {
            FillList({"1.25", "2.5"});
            QPlainTextEdit* memo = calculated("Button5");
            MenuCommand(memo, "select-all");
            return memo;
        }
        if (source == "select-all keys, field") {
            QLineEdit* field = fieldWith("Edit9", "NaOH");
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            return field;
        }
        if (source == "select-all menu, field") {
            QLineEdit* field = fieldWith("Edit20", "0.0173");
            MenuCommand(field, QLineEdit::tr("Select All"));
            return field;
        }
        FillList(values);
        if (source == "list item clicked") {
            clickRow(2);
            return list;
        }
        if (source == "list item chosen with Home") {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Home);
            return list;
        }
        if (source == "list item opened with Enter") {
            clickRow(1);
            QTest::keyClick(list, Qt::Key_Return);
            return form_->Edit11;
        }
        if (source == "list item opened by double-click") {
            const QPoint at = RowCenter(0);
            SystemMouse(rows, {{QEvent::MouseButtonPress, at},
                               {QEvent::MouseButtonRelease, at},
                               {QEvent::MouseButtonPress, at},
                               {QEvent::MouseButtonRelease, at}});
            return form_->Edit11;
        }
        if (source == "list item edited in place") {
            clickRow(1);
            QTest::keyClick(list, Qt::Key_Return);
            QTest::keyClicks(form_->Edit11, "3.5");
            QTest::keyClick(form_->Edit11, Qt::Key_Return);
            return list;
        }
        if (source == "refused line of a pasted column") {
            // A sheet's "n.b." (not determined) is no number with either
            // decimal symbol.
            QGuiApplication::clipboard()->setText("1.5\nn.b.\n2\n");
            form_->Edit11->setFocus();
            QTest::keyClick(form_->Edit11, Qt::Key_V, Qt::ControlModifier);
            return form_->Edit11;
        }
        if (source == "Wert kopieren") {
            clickRow(1);
            MenuCommand(list, "copyValue");
            return nullptr;
        }
        if (source == "Alle Werte kopieren") {
            clickRow(1);
            MenuCommand(list, "copyAllValues");
            return nullptr;
        }
        qFatal("no way to select %s", qPrintable(source));
    }

  private slots:
    void initTestCase() { guitest::QuietPlatformNotes(); }
    void init() { QVERIFY(OpenForm(true)); }
    void cleanup() { QVERIFY(CloseForm()); }

    // Each way to paste or drop gives a single-line field the text up to
    // its first line break, at the cursor or over the selection, and the
    // calculation reads what it would read had the text been typed; Ctrl+Z
    // takes the paste back and leaves what was typed before.
    void pastedTextTakesItsFirstLine_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("before");  // typed first, the cursor at its end
        QTest::addColumn<bool>("selectAll");  // before is selected
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");  // the field's text afterwards
        const QString cell = "0.170\r\n";
        for (const char* how : {"ctrl+v", "shift+insert", "menu", "middle", "drop"}) {
            QTest::addRow("a spreadsheet cell, %s", how) << "Edit1"
                                                         << "Button1"
                                                         << "" << false << how << cell << "0.170";
        }
        QTest::newRow("LF") << "Edit1"
                            << "Button1"
                            << "" << false << "ctrl+v"
                            << "0.170\n"
                            << "0.170";
        QTest::newRow("CR") << "Edit1"
                            << "Button1"
                            << "" << false << "ctrl+v"
                            << "0.170\r"
                            << "0.170";
        QTest::newRow("a column, its first value") << "Edit1"
                                                   << "Button1"
                                                   << "" << false << "ctrl+v"
                                                   << "0.170\n0.5\n0.2\n"
                                                   << "0.170";
        QTest::newRow("at the cursor") << "Edit1"
                                       << "Button1"
                                       << "0.1" << false << "ctrl+v"
                                       << "70\r\n"
                                       << "0.170";
        QTest::newRow("over the selection") << "Edit1"
                                            << "Button1"
                                            << "abc" << true << "menu"
                                            << "0.2\r\n"
                                            << "0.2";
        QTest::newRow("dropped at the end") << "Edit1"
                                            << "Button1"
                                            << "0.1" << false << "drop"
                                            << "7\n8\n"
                                            << "0.17";
        QTest::newRow("a name field") << "Edit9"
                                      << "Button1"
                                      << "" << false << "ctrl+v"
                                      << "NaOH\r\nKOH\r\n"
                                      << "NaOH";
        QTest::newRow("the mass page") << "Edit14"
                                       << "Button6"
                                       << "" << false << "shift+insert"
                                       << "40\n"
                                       << "40";
        QTest::newRow("the mass page, dropped") << "Edit17"
                                                << "Button6"
                                                << "" << false << "drop"
                                                << "0.2\r\n"
                                                << "0.2";
        QTest::newRow("without a line break") << "Edit1"
                                              << "Button1"
                                              << "0." << false << "ctrl+v"
                                              << "25"
                                              << "0.25";
    }
    void pastedTextTakesItsFirstLine() {
        QFETCH(QString, field);
        QFETCH(QString, button);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, how);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        if (how == "middle" && !QGuiApplication::clipboard()->supportsSelection()) {
            QSKIP("the system has no selection to paste with the middle button");
        }
        const Page page = PageOf(button);
        ShowPage(page.sheet);
        auto* edit = Get<QLineEdit>(field);
        guitest::Type(edit, before);
        if (selectAll) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        Paste(edit, how, text);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(edit->text(), shown);

        QString invalid;
        const QStringList lines = Calculate(page, &invalid);
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
        guitest::Type(edit, shown);
        QString typedInvalid;
        QCOMPARE(lines, Calculate(page, &typedInvalid));

        if (how == "drop") return;  // the field's own drop, undone as the field does
        guitest::Type(edit, before);
        if (selectAll) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        Paste(edit, how, text);
        edit->setFocus();
        QTest::keySequence(edit, QKeySequence::Undo);
        QCOMPARE(edit->text(), before);
    }

    // A double-click in a result box selects the blank-separated word under
    // the pointer whole, wherever on it the pointer stands, and copying
    // gives exactly its characters; dragging on before the button is
    // released adds whole words. A plain drag and a triple-click select as
    // the box always did.
    void doubleClickSelectsAWholeValue_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QStringList>("values");  // entered into the list first
        QTest::addColumn<QString>("gesture");
        QTest::addColumn<QString>("word");  // where the gesture starts
        QTest::addColumn<int>("offset");    // on this character of it
        QTest::addColumn<bool>("rightHalf");
        QTest::addColumn<QString>("toWord");  // where a drag ends
        QTest::addColumn<int>("toOffset");
        QTest::addColumn<QString>("selected");  // a line break ending a selected line
        using L = QStringList;
        const Fields defaults;
        const Fields small{{"Edit1", "1e-3"}};
        QTest::newRow("a concentration, on its first digit")
            << "Button1" << defaults << L{} << "dclick"
            << "0.0160377" << 0 << false << "" << 0 << "0.0160377";
        QTest::newRow("a concentration, on its point")
            << "Button1" << defaults << L{} << "dclick"
            << "0.0160377" << 1 << false << "" << 0 << "0.0160377";
        QTest::newRow("a concentration, right half of its last digit")
            << "Button1" << defaults << L{} << "dclick"
            << "0.0160377" << 8 << true << "" << 0 << "0.0160377";
        QTest::newRow("a volume with its unit") << "Button1" << defaults << L{} << "dclick"
                                                << "8.02ml" << 2 << false << "" << 0 << "8.02ml";
        QTest::newRow("an exponent, on its minus sign")
            << "Button1" << small << L{} << "dclick"
            << "9.43E-5" << 5 << false << "" << 0 << "9.43E-5";
        QTest::newRow("an exponent, on its last digit")
            << "Button1" << small << L{} << "dclick"
            << "5E-5" << 3 << false << "" << 0 << "5E-5";
        QTest::newRow("a mass") << "Button6" << defaults << L{} << "dclick"
                                << "0.318" << 3 << false << "" << 0 << "0.318";
        QTest::newRow("a mass with its unit") << "Button6" << defaults << L{} << "dclick"
                                              << "318mg" << 1 << false << "" << 0 << "318mg";
        QTest::newRow("the mean") << "Button5" << defaults << L{"1.25", "2.5"} << "dclick"
                                  << "1.875" << 2 << false << "" << 0 << "1.875";
        QTest::newRow("a word") << "Button1" << defaults << L{} << "dclick"
                                << "Liter" << 2 << false << "" << 0 << "Liter";
        QTest::newRow("double-click, dragged within the value")
            << "Button1" << defaults << L{} << "dclick-drag"
            << "0.0160377" << 0 << false << "0.0160377" << 5 << "0.0160377";
        QTest::newRow("double-click, dragged on to the next value")
            << "Button1" << defaults << L{} << "dclick-drag"
            << "8.02ml" << 1 << false << "14.15ml" << 1 << "8.02ml und 14.15ml";
        QTest::newRow("double-click, dragged back to the value before")
            << "Button1" << defaults << L{} << "dclick-drag"
            << "14.15ml" << 4 << false << "8.02ml" << 3 << "8.02ml und 14.15ml";
        QTest::newRow("a plain drag") << "Button1" << defaults << L{} << "drag"
                                      << "0.0160377" << 2 << false << "0.0160377" << 5 << "016";
        QTest::newRow("a triple-click")
            << "Button1" << defaults << L{} << "tclick"
            << "0.00802" << 3 << false << "" << 0 << "V(Titrator-min) = 0.00802 Liter für Probe\n";
    }
    void doubleClickSelectsAWholeValue() {
        QFETCH(QString, button);
        QFETCH(Fields, fields);
        QFETCH(QStringList, values);
        QFETCH(QString, gesture);
        QFETCH(QString, word);
        QFETCH(int, offset);
        QFETCH(bool, rightHalf);
        QFETCH(QString, toWord);
        QFETCH(int, toOffset);
        QFETCH(QString, selected);
        const Page page = PageOf(button);
        ShowPage(page.sheet);
        for (const auto& [name, text] : fields) guitest::Type(Get<QLineEdit>(name), text);
        for (const QString& v : values) {
            guitest::Type(form_->Edit11, v);
            QTest::keyClick(form_->Edit11, Qt::Key_Return);
        }
        QString invalid;
        Calculate(page, &invalid);
        QVERIFY2(invalid.isEmpty(), qPrintable(invalid));
        auto* memo = Get<QPlainTextEdit>(page.memo);
        QWidget* viewport = memo->viewport();
        const QPoint at = PointAt(memo, word, offset, rightHalf);

        if (gesture == "drag") {
            QTest::mousePress(viewport, Qt::LeftButton, {}, at);
        } else {
            DoubleClickHold(memo, at);
        }
        QPoint end = at;
        if (!toWord.isEmpty()) {
            end = PointAt(memo, toWord, toOffset, false);
            QTest::mouseMove(viewport, (at + end) / 2);
            QTest::mouseMove(viewport, end);
        }
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
        if (gesture == "tclick") QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        QCOMPARE(memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'),
                 selected);

        QGuiApplication::clipboard()->clear();
        QTest::keyClick(memo, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);
        QGuiApplication::clipboard()->clear();
        MenuCommand(memo, "edit-copy");
        QCOMPARE(QGuiApplication::clipboard()->text(), selected);
    }

    // Whatever is selected, by the user or by the program, is what Ctrl+C
    // copies and what the primary selection holds (where the system has
    // one, X11: a middle-click into another program pastes it); the copy
    // commands fill the clipboard and leave the primary selection to what
    // is selected. The primary rows need a real X server (xcb): CTest runs
    // this test once more under Xvfb for them.
    void clipboardRoutes_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("flavour");  // clipboard (after Ctrl+C) or primary
        QTest::addColumn<QString>("expected");
        const QString deviation = "Mittelwert: 1.875\nStandardabweichung: 0.883883476483184";
        const QList<QPair<QString, QString>> selections{
            {"double-click", "0.0160377"},
            {"double-click on a volume", "8.02ml"},
            {"double-click, dragged on by words", "8.02ml und 14.15ml"},
            {"select-all keys, result box", deviation},
            {"select-all menu, result box", deviation},
            {"select-all keys, field", "NaOH"},
            {"select-all menu, field", "0.0173"},
            {"list item clicked", "0.0160377"},
            {"list item chosen with Home", "1.25"},
            {"list item opened with Enter", "2.5"},
            {"list item opened by double-click", "1.25"},
            {"list item edited in place", "3.5"},
            {"refused line of a pasted column", "n.b."},
        };
        for (const auto& [source, text] : selections) {
            for (const char* flavour : {"clipboard", "primary"}) {
                QTest::addRow("%s, %s", qPrintable(source), flavour) << source << flavour << text;
            }
        }
        QTest::newRow("Wert kopieren, clipboard") << "Wert kopieren"
                                                  << "clipboard"
                                                  << "2.5";
        QTest::newRow("Wert kopieren, primary") << "Wert kopieren"
                                                << "primary"
                                                << "2.5";
        QTest::newRow("Alle Werte kopieren, clipboard") << "Alle Werte kopieren"
                                                        << "clipboard"
                                                        << "1.25\n2.5\n0.0160377\n";
        QTest::newRow("Alle Werte kopieren, primary: the selected value") << "Alle Werte kopieren"
                                                                          << "primary"
                                                                          << "2.5";
    }
    void clipboardRoutes() {
        QFETCH(QString, source);
        QFETCH(QString, flavour);
        QFETCH(QString, expected);
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (flavour == "primary") {
            if (!clipboard->supportsSelection()) {
                QSKIP(
                    qPrintable("no primary selection on the " + QGuiApplication::platformName() +
                               " platform; on Linux CTest runs this test again under Xvfb (xcb)"));
            }
            // Another program's selection, which the route must replace.
            clipboard->setText("vorher", QClipboard::Selection);
        }
        clipboard->setText("vorher");
        QWidget* selecting = SelectOrCopy(source);
        if (QTest::currentTestFailed()) return;
        if (flavour == "primary") {
            QCOMPARE(PrimaryAsOthersSeeIt(), expected);
            return;
        }
        if (selecting != nullptr) {
            selecting->setFocus();
            QTest::keyClick(selecting, Qt::Key_C, Qt::ControlModifier);
        }
        QCOMPARE(clipboard->text(), expected);
    }

    // The keypad's decimal key types a point in the number fields, whatever
    // character the layout gives it; the main keyboard's comma stays a
    // comma, and the name fields type what the layout gives.
    void keypadDecimalTypesAPoint_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");  // what the layout gives the key
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("shown");  // after 0, the key, 5
        const int comma = Qt::Key_Comma;
        const int point = Qt::Key_Period;
        QTest::newRow("keypad, German layout as X11 gives it")
            << "Edit1" << point << "," << true << "0.5";
        QTest::newRow("keypad, German layout as a comma key")
            << "Edit1" << comma << "," << true << "0.5";
        QTest::newRow("keypad, English layout") << "Edit1" << point << "." << true << "0.5";
        QTest::newRow("main keyboard comma") << "Edit1" << comma << "," << false << "0,5";
        QTest::newRow("main keyboard point") << "Edit1" << point << "." << false << "0.5";
        QTest::newRow("keypad, the mass page") << "Edit13" << point << "," << true << "0.5";
        QTest::newRow("keypad, the list's field") << "Edit11" << point << "," << true << "0.5";
        QTest::newRow("main keyboard comma, the list's field")
            << "Edit11" << comma << "," << false << "0,5";
        QTest::newRow("keypad, titrand name") << "Edit9" << point << "," << true << "0,5";
        QTest::newRow("keypad, titrator name") << "Edit10" << comma << "," << true << "0,5";
        QTest::newRow("keypad, mass page titrand name")
            << "Edit12" << point << "," << true << "0,5";
        QTest::newRow("keypad, mass page titrator name, English layout")
            << "Edit16" << point << "." << true << "0.5";
    }
    void keypadDecimalTypesAPoint() {
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, keypad);
        QFETCH(QString, shown);
        auto* edit = Get<QLineEdit>(field);
        ShowPage(SheetOf(edit));
        guitest::Type(edit, "0");
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key(key), text,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QTest::keyClick(edit, Qt::Key_5, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QCOMPARE(edit->text(), shown);
        if (field != "Edit11") return;
        // The list takes the value typed with the keypad, and refuses the
        // comma as before.
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
        QStringList items;
        for (const QString& item : form_->ListBox1->Items()) items << item;
        QCOMPARE(items, shown == "0.5" ? QStringList{"0.5"} : QStringList{});
        QCOMPARE(form_->Label18->isVisible(), shown != "0.5");
    }
};

BORVANTO_GUI_TEST_MAIN(TextsTest)
#include "tst_texts.moc"
