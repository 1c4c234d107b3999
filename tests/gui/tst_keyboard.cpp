// The window worked from the keyboard, as a keyboard user does: Tab to a
// button and Enter, Home and End in the list, a long text pasted into a
// field, and the value just stored in a long list kept in sight.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

#include "GuiTest.h"
#include "form/FieldTexts.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"

namespace {

const QString kInvalidCaption = "Fehler!";

}  // namespace

class KeyboardTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    // Tab from the page's first field until the control has the focus.
    bool TabTo(QWidget* target) {
        for (int i = 0; i < 30 && QApplication::focusWidget() != target; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return QApplication::focusWidget() == target;
    }

    void Paste(QLineEdit* field, const QString& text) {
        QApplication::clipboard()->setText(text);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    }

    void AddValue(const QString& value) {
        guitest::Type(form_->Edit11, value);
        QTest::keyClick(form_->Edit11, Qt::Key_Return);
    }

    bool InSight(int row) const {
        borvanto::platform::ListBox* list = form_->ListBox1;
        return list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)));
    }

    int Selected() const { return form_->ListBox1->Selected(); }

  private slots:
    void initTestCase() { guitest::QuietPlatformNotes(); }
    void init() { QVERIFY(OpenForm(true)); }
    void cleanup() { QVERIFY(CloseForm()); }

    // Enter presses the button that has the focus, on every page; what the
    // button did shows in its result box or in the list.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<QStringList>("values");  // in the list beforehand
        QTest::addColumn<QString>("memo");        // holds lines afterwards
        QTest::addColumn<QStringList>("items");   // the list afterwards
        QTest::addColumn<QString>("field");       // Edit11 afterwards
        using L = QStringList;
        const int ret = Qt::Key_Return;
        QTest::newRow("volume") << "TabSheet1"
                                << "Button1" << ret << L{} << "Memo1" << L{} << "";
        QTest::newRow("volume, keypad Enter")
            << "TabSheet1"
            << "Button1" << int(Qt::Key_Enter) << L{} << "Memo1" << L{} << "";
        QTest::newRow("mass") << "TabSheet3"
                              << "Button6" << ret << L{} << "Memo3" << L{} << "";
        QTest::newRow("deviation")
            << "TabSheet2"
            << "Button5" << ret << L{"1", "2"} << "Memo2" << L{"1", "2"} << "";
        // The list's buttons act on the first item, selected beforehand.
        QTest::newRow("edit") << "TabSheet2"
                              << "Button4" << ret << L{"1", "2"} << "" << L{"1", "2"} << "1";
        QTest::newRow("delete") << "TabSheet2"
                                << "Button2" << ret << L{"1", "2"} << "" << L{"2"} << "";
        QTest::newRow("delete all") << "TabSheet2"
                                    << "Button3" << ret << L{"1", "2"} << "" << L{} << "";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, page);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QStringList, values);
        QFETCH(QString, memo);
        QFETCH(QStringList, items);
        QFETCH(QString, field);
        ShowPage(page);
        for (const QString& v : values) AddValue(v);
        if (!values.isEmpty()) {
            // The list's buttons act on the first value; Tab on from the field.
            form_->ListBox1->Select(0);
            form_->Edit11->setFocus();
        } else {
            form_->PageControl1->tabBar()->setFocus();
        }
        QVERIFY2(TabTo(Get(button)), qPrintable(button + " not reached with Tab"));
        QTest::keyClick(Get(button), Qt::Key(key));
        if (!memo.isEmpty()) QVERIFY(!guitest::Lines(Get<QPlainTextEdit>(memo)).isEmpty());
        QStringList list;
        for (const QString& item : form_->ListBox1->Items()) list << item;
        QCOMPARE(list, items);
        QCOMPARE(form_->Edit11->text(), field);
        QVERIFY(!form_->Label18->isVisible());
    }

    // Enter in the list's field still stores the value, whatever buttons
    // stand beside it.
    void enterInTheFieldStoresTheValue() {
        ShowPage("TabSheet2");
        guitest::Type(form_->Edit11, "4.5");
        QTest::keyClick(form_->Edit11, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(form_->ListBox1->Count(), 1);
        QCOMPARE(form_->ListBox1->Item(0), QString("4.5"));
        QVERIFY(guitest::Lines(form_->Memo2).isEmpty());
        QCOMPARE(QApplication::focusWidget(), form_->Edit11);
    }

    void homeAndEndInTheList() {
        ShowPage("TabSheet2");
        for (int i = 1; i <= 40; ++i) form_->ListBox1->Append(QString::number(i));
        // Just tabbed into, the list has its first item current, not selected.
        form_->Edit11->setFocus();
        QVERIFY(TabTo(form_->ListBox1));
        QCOMPARE(Selected(), -1);
        QTest::keyClick(form_->ListBox1, Qt::Key_Home);
        QCOMPARE(Selected(), 0);
        QTest::keyClick(form_->ListBox1, Qt::Key_Down);
        QTest::keyClick(form_->ListBox1, Qt::Key_Down);
        QCOMPARE(Selected(), 2);
        QTest::keyClick(form_->ListBox1, Qt::Key_End);
        QCOMPARE(Selected(), 39);
        QVERIFY(InSight(39));
        QTest::keyClick(form_->ListBox1, Qt::Key_Up);
        QCOMPARE(Selected(), 38);
        QTest::keyClick(form_->ListBox1, Qt::Key_Home);
        QCOMPARE(Selected(), 0);
        QVERIFY(InSight(0));
        QTest::keyClick(form_->ListBox1, Qt::Key_Home);
        QCOMPARE(Selected(), 0);
    }

    void homeAndEndInAnEmptyList() {
        ShowPage("TabSheet2");
        form_->ListBox1->setFocus();
        QTest::keyClick(form_->ListBox1, Qt::Key_End);
        QTest::keyClick(form_->ListBox1, Qt::Key_Home);
        QCOMPARE(Selected(), -1);
    }

    // Pasted texts are taken whole, far beyond Qt's default limit of 32,767
    // characters: cut there, these zeros would read as 0.
    void longPastedTextTakenWhole() {
        const QString zeros(40000, QLatin1Char('0'));
        for (QLineEdit* edit : form_->findChildren<QLineEdit*>()) {
            if (!edit->objectName().startsWith("Edit")) continue;
            ShowPage(edit->parentWidget()->parentWidget()->objectName());
            Paste(edit, zeros + "1");
            QVERIFY2(edit->text().size() == zeros.size() + 1, qPrintable(edit->objectName()));
        }
    }

    // A paste that would make a field longer than it may hold is refused
    // with a box and changes nothing; one that fits goes in whole. Typing
    // stops at the same length.
    void overLongPasteRefused_data() {
        const auto limit = static_cast<qsizetype>(borvanto::kFieldLengthLimit);
        const QString digits = QString(limit, QLatin1Char('1'));
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("selectAll");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a mass of the limit") << "Edit1"
                                             << "" << false << digits << false;
        QTest::newRow("one character beyond") << "Edit1"
                                              << "" << false << digits + "1" << true;
        QTest::newRow("beyond with the field's own text")
            << "Edit1"
            << "0.1" << false << digits.left(limit - 2) << true;
        QTest::newRow("a selection replaced makes room") << "Edit1"
                                                         << "0.1" << true << digits << false;
        QTest::newRow("a name") << "Edit9"
                                << "" << false << digits + "a" << true;
        QTest::newRow("a line into the list's field") << "Edit11"
                                                      << "" << false << digits + "1" << true;
    }
    void overLongPasteRefused() {
        QFETCH(QString, field);
        QFETCH(QString, before);
        QFETCH(bool, selectAll);
        QFETCH(QString, pasted);
        QFETCH(bool, refused);
        auto* edit = Get<QLineEdit>(field);
        ShowPage(edit->parentWidget()->parentWidget()->objectName());
        guitest::Type(edit, before);
        if (selectAll) QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(pasted);
        guitest::BoxAnswerer box(kInvalidCaption, form_.get());
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box.Seen().shown, refused);
        if (refused) {
            QCOMPARE(box.Seen().text, QString::fromStdString(borvanto::TooLongPasteMessage()));
            QCOMPARE(edit->text(), before);
        } else {
            QCOMPARE(edit->text(), pasted);
        }
    }

    void typingStopsAtTheLimit() {
        const auto limit = static_cast<qsizetype>(borvanto::kFieldLengthLimit);
        QApplication::clipboard()->setText(QString(limit, QLatin1Char('1')));
        form_->Edit1->setFocus();
        QTest::keyClick(form_->Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form_->Edit1, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(form_->Edit1, Qt::Key_2);
        QCOMPARE(form_->Edit1->text().size(), limit);
        QVERIFY(!form_->Edit1->text().contains('2'));
    }

    void longPastedValueEntersTheList() {
        ShowPage("TabSheet2");
        const QString value = QString(40000, QLatin1Char('0')) + "2.5";
        Paste(form_->Edit11, value);
        QTest::keyClick(form_->Edit11, Qt::Key_Return);
        QVERIFY(!form_->Label18->isVisible());
        QCOMPARE(form_->ListBox1->Count(), 1);
        QCOMPARE(form_->ListBox1->Item(0), value);
    }

    void longPastedValueReachesTheCalculation() {
        guitest::Click(Get("Button1"));
        const QStringList defaults = guitest::Lines(form_->Memo1);
        QCOMPARE(defaults.size(), 7);
        Paste(form_->Edit1, QString(40000, QLatin1Char('0')) + "0.170");
        guitest::BoxAnswerer invalid(kInvalidCaption, form_.get());
        Get("Button1")->setFocus();
        QTest::keyClick(Get("Button1"), Qt::Key_Space);
        QVERIFY2(!invalid.Seen().shown, qPrintable(invalid.Seen().text));
        QCOMPARE(guitest::Lines(form_->Memo1), defaults);
    }

    // The value just stored with Enter is in sight, appended at the end of a
    // long list or replaced after "Bearbeiten" while the list shows another
    // part; the selection stays as it was.
    void storedValueInSight() {
        ShowPage("TabSheet2");
        for (int i = 1; i <= 300; ++i) form_->ListBox1->Append(QString::number(i));
        AddValue("301");
        QCOMPARE(form_->ListBox1->Count(), 301);
        QVERIFY(InSight(300));
        QCOMPARE(Selected(), -1);

        form_->ListBox1->setFocus();
        QTest::keyClick(form_->ListBox1, Qt::Key_Home);
        for (int i = 0; i < 5; ++i) QTest::keyClick(form_->ListBox1, Qt::Key_Down);
        QCOMPARE(Selected(), 5);
        QVERIFY(TabTo(Get("Button4")));
        QTest::keyClick(Get("Button4"), Qt::Key_Return);
        QCOMPARE(form_->Edit11->text(), QString("6"));
        form_->ListBox1->scrollToBottom();
        QVERIFY(!InSight(5));
        AddValue("6.5");
        QCOMPARE(form_->ListBox1->Item(5), QString("6.5"));
        QVERIFY(InSight(5));
        QCOMPARE(Selected(), 5);
        QCOMPARE(form_->ListBox1->Count(), 301);
    }
};

BORVANTO_GUI_TEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
