// The measured-values list on page 3, driven through its real controls:
// Enter in Edit11, clicks on items, "Bearbeiten", "Löschen", "Alles löschen".
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <memory>

#include "GuiTest.h"
#include "Unit1.h"
#include "platform/ListBox.h"

class ListTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    QWidget* Get(const char* name) { return form_->findChild<QWidget*>(name); }

    void Enter(const QString& text) {
        guitest::Type(form_->Edit11, text);
        QTest::keyClick(form_->Edit11, Qt::Key_Return);
    }

    void SelectByClick(int row) {
        borvanto::platform::ListBox* list = form_->ListBox1;
        const QPoint at = list->visualRect(list->model()->index(row, 0)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    }

    // One step of a user's session, written "enter:3", "type:7", "select:1",
    // "edit", "delete" or "clear".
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
        Unit1ListState() = {};
        form_ = std::make_unique<TForm1>();
        form_->PageControl1->setCurrentWidget(Get("TabSheet2"));
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() { form_.reset(); }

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
