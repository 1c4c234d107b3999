// Numbers from a spreadsheet with a decimal comma, under regional settings
// whose symbol is a comma (the test runs under a German locale): pasted
// through the system clipboard with the real keys, or dropped, each enters a
// number field or the list with a point, and the calculation reads it as the
// same number typed with a point; a text the rule does not fit enters as it
// stands and is refused as before, and a name field keeps its comma.
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "GuiTest.h"
#include "numbers/DecimalPoint.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"

namespace {

const QString kInvalidCaption = "Fehler!";

QString SheetOf(const QString& field) {
    if (field == "Edit11") return "TabSheet2";
    if (field == "Edit14" || field == "Edit12") return "TabSheet3";
    return "TabSheet1";
}

}  // namespace

class CommaTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    void Paste(QWidget* target, const QString& how, const QString& text) {
        if (how == "drop") {
            guitest::DropText(target, text);
            return;
        }
        QGuiApplication::clipboard()->setText(text);
        target->setFocus();
        if (how == "ctrl+v") {
            QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
        }
    }

    // The page's result lines after its button, and the invalid-value box's
    // text if it showed instead.
    QStringList Calculate(const QString& button, const QString& memo, QString* invalid) {
        guitest::BoxAnswerer answer(kInvalidCaption, form_.get());
        guitest::Click(Get(button));
        *invalid = answer.Seen().shown ? answer.Seen().text : QString();
        return guitest::Lines(Get<QPlainTextEdit>(memo));
    }

    QStringList ListItems() const {
        QStringList items;
        for (int i = 0; i < form_->ListBox1->Count(); ++i) items << form_->ListBox1->Item(i);
        return items;
    }

  private slots:
    void initTestCase() {
        guitest::QuietPlatformNotes();
        borvanto::RefreshDecimalPoint();
        QVERIFY2(borvanto::RegionalDecimalSymbol() == ',',
                 "run under a locale whose decimal symbol is a comma (LC_NUMERIC=de_DE.UTF-8)");
    }
    void init() { QVERIFY(OpenForm(true)); }
    void cleanup() { QVERIFY(CloseForm()); }

    // A cell pasted or dropped into a field: what the field shows, and the
    // calculation against the same text typed with a point.
    void pastedIntoAField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("read");  // the calculation takes it
        QTest::newRow("a German cell into the mass") << "Edit1"
                                                     << "ctrl+v"
                                                     << "0,1523\n"
                                                     << "0.1523" << true;
        QTest::newRow("an exponent, with Shift+Insert") << "Edit1"
                                                        << "shift+insert"
                                                        << "1,5E-1"
                                                        << "1.5E-1" << true;
        QTest::newRow("dropped") << "Edit14"
                                 << "drop"
                                 << "0,170\r\n"
                                 << "0.170" << true;
        QTest::newRow("a negative mass, refused as typed") << "Edit1"
                                                           << "ctrl+v"
                                                           << "-1,5E-3"
                                                           << "-1.5E-3" << false;
        QTest::newRow("a thousands separator stays") << "Edit1"
                                                     << "ctrl+v"
                                                     << "1.234,5"
                                                     << "1.234,5" << false;
        QTest::newRow("two commas stay") << "Edit1"
                                         << "ctrl+v"
                                         << "0,1,5"
                                         << "0,1,5" << false;
        QTest::newRow("a name keeps its comma") << "Edit12"
                                                << "ctrl+v"
                                                << "0,5"
                                                << "0,5" << true;
    }
    void pastedIntoAField() {
        QFETCH(QString, field);
        QFETCH(QString, how);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(bool, read);
        ShowPage(SheetOf(field));
        const bool mass = SheetOf(field) == "TabSheet3";
        const QString button = mass ? "Button6" : "Button1";
        const QString memo = mass ? "Memo3" : "Memo1";
        auto* edit = Get<QLineEdit>(field);
        guitest::Type(edit, "");
        Paste(edit, how, pasted);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(edit->text(), shown);

        QString invalid;
        const QStringList lines = Calculate(button, memo, &invalid);
        QCOMPARE(invalid.isEmpty(), read);
        guitest::Type(edit, shown);
        QString typedInvalid;
        QCOMPARE(Calculate(button, memo, &typedInvalid), lines);
        QCOMPARE(typedInvalid, invalid);
    }

    // A column of a German sheet into the list's field or onto the list:
    // converted line by line, all or nothing.
    void columnOntoTheList_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("field");  // the refused line, shown
        QTest::newRow("into the field") << "Edit11"
                                        << "0,1523\r\n 0,170\t\r\n1,5E-3\r\n"
                                        << QStringList{"0.1523", "0.170", "1.5E-3"} << "";
        QTest::newRow("onto the list") << "ListBox1"
                                       << "0,5\n0.25\n"
                                       << QStringList{"0.5", "0.25"} << "";
        QTest::newRow("a single value onto the list") << "ListBox1"
                                                      << "2,5" << QStringList{"2.5"} << "";
        QTest::newRow("one line with a thousands separator refuses all")
            << "Edit11"
            << "0,5\n1.234,5\n0,25\n"
            << QStringList{} << "1.234,5";
    }
    void columnOntoTheList() {
        QFETCH(QString, target);
        QFETCH(QString, column);
        QFETCH(QStringList, items);
        QFETCH(QString, field);
        ShowPage("TabSheet2");
        Paste(Get(target), "ctrl+v", column);
        QCOMPARE(ListItems(), items);
        QCOMPARE(form_->Edit11->text(), field);
        QCOMPARE(form_->Label18->isVisible(), !field.isEmpty());
    }

    // The volume calculation writes with a point and sets the program's
    // separator to one; a paste after it still reads the regional comma.
    void afterAVolumeCalculation() {
        QString invalid;
        Calculate("Button1", "Memo1", &invalid);
        QVERIFY(invalid.isEmpty());
        QCOMPARE(borvanto::DecimalPoint(), '.');
        guitest::Type(form_->Edit1, "");
        Paste(form_->Edit1, "ctrl+v", "0,2");
        QCOMPARE(form_->Edit1->text(), QString("0.2"));
    }

    // A comma typed stays a comma, refused by the calculation as before.
    void typedCommaStays() {
        guitest::Type(form_->Edit1, "0,2");
        QCOMPARE(form_->Edit1->text(), QString("0,2"));
    }
};

BORVANTO_GUI_TEST_MAIN(CommaTest)
#include "tst_comma.moc"
