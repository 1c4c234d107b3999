// The three pages from the screen: typing, buttons, menus, the lines in the
// result boxes, and the invalid-value, About and error boxes.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>
#include <vector>

#include "GuiTest.h"
#include "calc/CalculateDeviation.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "form/ErrorBoxText.h"
#include "form/Unit1Form.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Errors.h"
#include "window/Unit1.h"
#include "window/platform/ListBox.h"
#include "window/platform/QtText.h"

using Fields = QList<QPair<QString, QString>>;
// addColumn<Fields> and QFETCH carry test data in a QVariant, which needs the type declared here.
// The alias is needed too, since the comma inside QPair<QString, QString> would split the macro's
// argument.
Q_DECLARE_METATYPE(Fields)

namespace {

const QString kInvalidCaption = "Fehler!";
const QString kAboutCaption = "Über Qarvel BorVanto...";
const QString kErrorCaption = "Qarvel Borvanto";

// fromStdString decodes UTF-8, so umlauts in the core's lines compare equal to those read from the
// widgets.
QStringList ToQt(const std::vector<std::string>& lines) {
    QStringList result;
    for (const std::string& line : lines) result.append(QString::fromStdString(line));
    return result;
}

#if defined(__x86_64__) || defined(__i386__)
// A constant rather than a further #if in the tests: the code behind it compiles on every
// processor, which is why the stubs below exist.
constexpr bool kHasX87 = true;

// Extended precision, round to nearest, every exception masked.
int X87ControlWord() {
    // volatile, because the compiler cannot see that the control word changes between calls and
    // might otherwise reuse an earlier reading.
    unsigned short control = 0;
    asm volatile("fnstcw %0" : "=m"(control));
    return control;
}

void SetX87ControlWord(unsigned short control) {
    asm volatile("fldcw %0" : : "m"(control));
}
#else
// Other processors have no x87 unit whose settings could be left behind.
constexpr bool kHasX87 = false;
// The 0 is only a placeholder and would fail a comparison with 0x037F, so checks of the control
// word have to stay behind kHasX87.
int X87ControlWord() {
    return 0;
}
void SetX87ControlWord(unsigned short) {}
#endif

}  // namespace

// Drives the form through its widgets and compares the result with the core functions called
// directly on the same texts, so it checks the wiring more than the arithmetic. Every test and
// every data row gets a newly opened form from init(). QObject has to stay the first base class
// for moc.
class PagesTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    void Fill(const Fields& fields) {
        // Fields not listed keep the text the form opened with, so an empty Fields tests the
        // defaults.
        for (const auto& [name, text] : fields) guitest::Type(Get<QLineEdit>(name), text);
    }

    // What the core computes for a page's current texts: its lines, and the
    // error box text if it stops with an error.
    template <class FieldsOfPage, std::size_t N, class Calculate>
    QStringList CoreLines(const borvanto::FieldTable<FieldsOfPage, N>& table, Calculate calculate,
                          QString* error) {
        // The widgets are read at the moment of the call, so call this while the fields still hold
        // the texts that the button press uses.
        const FieldsOfPage f = borvanto::ReadFields(table, [this](std::string_view name) {
            return Get<QLineEdit>(borvanto::platform::ToQString(name))->text().toStdString();
        });
        std::vector<std::string> lines;
        try {
            // Lines are collected one at a time into a vector declared outside the try, so those
            // delivered before an exception survive. The errorBox rows with 3 and 4 kept lines
            // depend on this.
            calculate(f, [&](const std::string& l) { lines.push_back(l); });
        } catch (const borvanto::Exception& e) {
            // On success *error is left untouched. Without an error pointer the message is
            // dropped, and a failure shows only as missing lines.
            if (error) *error = QString::fromStdString(borvanto::ErrorBoxText(e.Message()));
        }
        return ToQt(lines);
    }
    QStringList CoreVolumeLines(QString* error = nullptr) {
        return CoreLines(borvanto::kVolumeFieldTable, borvanto::CalculateVolume, error);
    }
    QStringList CoreMassLines(QString* error = nullptr) {
        return CoreLines(borvanto::kMassFieldTable, borvanto::CalculateMass, error);
    }

    // Enters values as a user does, each followed by Return; deviationOverTheList then checks that
    // the list holds one entry per value. Tests that are not about typing append to ListBox1
    // directly.
    void AddValues(const QStringList& values) {
        for (const QString& v : values) {
            guitest::Type(form_->Edit11, v);
            QTest::keyClick(form_->Edit11, Qt::Key_Return);
        }
    }

  private slots:
    void initTestCase() { guitest::QuietPlatformNotes(); }
    void init() {
        // The decimal symbol outlives the form, and some tests leave ',' or 'x' behind. Setting it
        // before each row keeps the results independent of the order in which tests run.
        borvanto::SetDecimalPoint('.');
        QVERIFY(OpenForm());
    }
    void cleanup() { QVERIFY(CloseForm()); }

    // The page shows what the calculation returns for the texts in its
    // fields: every line, in the page's own result box. Each field holds a
    // value of its own, so a field read for another would change the lines.
    void volumeShowsTheCalculation_data() {
        QTest::addColumn<Fields>("fields");
        QTest::newRow("defaults") << Fields{};
        QTest::newRow("every field its own value")
            << Fields{{"Edit1", "0.5"},    {"Edit2", "1.25"}, {"Edit3", "2"},    {"Edit4", "50"},
                      {"Edit5", "0.1"},    {"Edit6", "0.98"}, {"Edit7", "0.25"}, {"Edit8", "0.02"},
                      {"Edit9", "Na2CO3"}, {"Edit10", "HCl"}};
        // Empty names are accepted input: this row too must give all seven lines and no box.
        QTest::newRow("empty names") << Fields{{"Edit9", ""}, {"Edit10", ""}};
    }
    void volumeShowsTheCalculation() {
        QFETCH(Fields, fields);
        Fill(fields);
        // A marker on the other page: it must still be the only line there after the press, which
        // shows that the button neither clears nor writes to that box.
        form_->Memo3->appendPlainText("andere Seite");
        guitest::Click(Get("Button1"));
        const QStringList shown = guitest::Lines(form_->Memo1);
        // The count is checked separately because the comparison below would also pass if page and
        // core both stopped early with the same lines.
        QCOMPARE(shown.size(), 7);
        QCOMPARE(shown, CoreVolumeLines());
        QCOMPARE(guitest::Lines(form_->Memo3), QStringList{"andere Seite"});
    }

    void massShowsTheCalculation_data() {
        QTest::addColumn<Fields>("fields");
        QTest::newRow("defaults") << Fields{};
        QTest::newRow("every field its own value") << Fields{
            {"Edit12", "NaOH"}, {"Edit13", "0.25"}, {"Edit14", "40"}, {"Edit15", "0.02"},
            {"Edit17", "0.1"},  {"Edit18", "0.98"}, {"Edit19", "2"},  {"Edit20", "0.015"}};
    }
    void massShowsTheCalculation() {
        QFETCH(Fields, fields);
        Fill(fields);
        form_->Memo1->appendPlainText("andere Seite");
        guitest::Click(Get("Button6"));
        const QStringList shown = guitest::Lines(form_->Memo3);
        // A complete mass calculation gives five lines, against seven for the volume page;
        // errorBox relies on the same two counts.
        QCOMPARE(shown.size(), 5);
        QCOMPARE(shown, CoreMassLines());
        QCOMPARE(guitest::Lines(form_->Memo1), QStringList{"andere Seite"});
    }

    // The page computes over the list's values, as many as there are, and
    // writes with the decimal symbol in force.
    void deviationOverTheList_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<char>("decimalPoint");
        QTest::newRow("three") << QStringList{"1.5", "2.5", "3.5"} << '.';
        // The values are typed with '.' while the symbol from init() is in force; ',' is set only
        // afterwards and concerns the output.
        QTest::newRow("comma") << QStringList{"1.5", "2.5", "3.5"} << ',';
        QTest::newRow("one") << QStringList{"7"} << '.';
        QTest::newRow("none") << QStringList{} << '.';
    }
    void deviationOverTheList() {
        QFETCH(QStringList, values);
        QFETCH(char, decimalPoint);
        ShowPage("TabSheet2");
        AddValues(values);
        // An old line that must disappear: the expected lines do not contain it, so the test fails
        // if the button appends without clearing.
        form_->Memo2->appendPlainText("alte Zeile");
        borvanto::SetDecimalPoint(decimalPoint);
        std::vector<std::string> texts;
        for (const QString& v : values) texts.push_back(v.toStdString());
        std::vector<std::string> lines;
        // The expected lines are computed before the press, while the symbol under test is certain
        // to be in force; a button may change it, as Button1 does in
        // volumeSetsThePointForTheOtherPages.
        borvanto::CalculateDeviation(texts, [&](const std::string& l) { lines.push_back(l); });
        const QStringList expected = ToQt(lines);
        guitest::Click(Get("Button5"));
        QCOMPARE(guitest::Lines(form_->Memo2), expected);
        QCOMPARE(form_->ListBox1->Count(), values.size());
    }

    void invalidValueBox_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("designation");
        // Both fields are invalid, one zero and one empty, yet only the first is reported. The
        // designation is compared exactly, so a row must carry the program's own spelling.
        QTest::newRow("first of two")
            << "Button1"
            << "Memo1" << Fields{{"Edit3", "0"}, {"Edit5", ""}} << "das Stoffenmengenverhältnis";
        // With '.' in force from init(), a number written with a comma is rejected.
        QTest::newRow("comma") << "Button1"
                               << "Memo1" << Fields{{"Edit1", "0,5"}} << "die minimale Masse";
        QTest::newRow("sample volume")
            << "Button1"
            << "Memo1" << Fields{{"Edit8", "abc"}} << "das Volument der Probe";
        QTest::newRow("mass page")
            << "Button6"
            << "Memo3" << Fields{{"Edit14", ""}, {"Edit17", "0"}} << "die Molasse";
        QTest::newRow("mass total volume")
            << "Button6"
            << "Memo3" << Fields{{"Edit13", "abc"}} << "das Gesamtvolumen der Probe";
    }
    void invalidValueBox() {
        QFETCH(QString, button);
        QFETCH(QString, memo);
        QFETCH(Fields, fields);
        QFETCH(QString, designation);
        // A leftover line, to show that the result box is emptied even when the calculation is
        // refused.
        Get<QPlainTextEdit>(memo)->appendPlainText("vom letzten Mal");
        Fill(fields);
        // The answerer has to exist before the press, because the box is shown and closed while
        // Click is still running.
        guitest::BoxAnswerer answer(kInvalidCaption, form_.get());
        guitest::Click(Get(button));
        const guitest::SeenBox& seen = answer.Seen();
        VERIFY_BOX_SHOWN(seen);
        QCOMPARE(seen.text, "Der eingegebene Wert für " + designation + " ist ungültig!");
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
        // Unlike the error box, this one must leave the main window usable.
        QVERIFY(!seen.applicationModal);
        QVERIFY(seen.mainWindowEnabled);
        QVERIFY(guitest::Lines(Get<QPlainTextEdit>(memo)).isEmpty());
        QVERIFY(!guitest::BoxOpen(kInvalidCaption));
    }

    // While the invalid-value box is open, a second press runs a complete
    // calculation; the first press adds nothing after its box is closed.
    void windowUsableWhileInvalidValueBoxOpen() {
        guitest::Type(form_->Edit1, "abc");
        QStringList linesMeanwhile;
        // The callback runs while the box is open, so the second press is nested inside the first
        // and finishes before the first one continues.
        guitest::BoxAnswerer answer(kInvalidCaption, form_.get(), [&] {
            guitest::Type(form_->Edit1, "0.170");
            guitest::Click(Get("Button1"));
            linesMeanwhile = guitest::Lines(form_->Memo1);
        });
        guitest::Click(Get("Button1"));
        VERIFY_BOX_SHOWN(answer.Seen());
        QCOMPARE(linesMeanwhile.size(), 7);
        // Equal content means that the outer press, on resuming, neither cleared the seven lines
        // nor added its own.
        QCOMPARE(guitest::Lines(form_->Memo1), linesMeanwhile);
    }

    void aboutBox() {
        bool secondShown = false;
        QStringList linesMeanwhile;
        guitest::BoxAnswerer answer(kAboutCaption, form_.get(), [&] {
            // The main window works meanwhile, and the box opens a second time.
            guitest::Click(Get("Button1"));
            linesMeanwhile = guitest::Lines(form_->Memo1);
            // Created inside the callback because it waits for a box with the same caption as the
            // one already open. Its result is copied out before it goes out of scope.
            guitest::BoxAnswerer second(kAboutCaption, form_.get());
            Get<QAction>("Infober1")->trigger();
            secondShown = second.Seen().shown;
        });
        Get<QAction>("Infober1")->trigger();
        const guitest::SeenBox& seen = answer.Seen();
        VERIFY_BOX_SHOWN(seen);
        const QStringList lines = seen.text.split('\n');
        // QCOMPARE leaves the test on failure, so this check also guards the indexing up to
        // lines[4] below.
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString("Qarvel BorVanto v0.1"));
        QCOMPARE(lines[1], QString());
        QVERIFY(lines[2].contains("Qarvel") && lines[2].contains("Rechte"));
        QCOMPARE(lines[3], QString());
        QVERIFY(lines[4].startsWith("https://"));
        QCOMPARE(seen.icon, QMessageBox::Information);
        QCOMPARE(seen.buttonCount, 1);
        QVERIFY(!seen.applicationModal);
        QVERIFY(seen.mainWindowEnabled);
        QVERIFY(secondShown);
        QCOMPARE(linesMeanwhile.size(), 7);
    }

    // Alt+H opens "Hilfe", I chooses "Info über...".
    void aboutBoxFromTheKeyboard() {
        QApplication::setActiveWindow(form_.get());
        // Qt handles the Alt shortcut only in the active window, so the key must not be sent
        // before activation has completed.
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_H, Qt::AltModifier);
        auto* menu = Get<QMenu>("Hilfe1");
        QTRY_VERIFY(menu->isVisible());
        guitest::BoxAnswerer answer(kAboutCaption, form_.get());
        // The key goes to the menu and not to the form, since the open popup is what handles its
        // entries' letters.
        QTest::keyClick(menu, Qt::Key_I);
        VERIFY_BOX_SHOWN(answer.Seen());
    }

    void errorBox_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("message");
        // Lines written before the error stay in the result box; this is how many there must be.
        QTest::addColumn<int>("linesKept");
        // 1e400 lies above the largest double, about 1.8e308. The error comes before any line is
        // written.
        QTest::newRow("overflow in the test")
            << "Button1"
            << "Memo1" << Fields{{"Edit2", "1e400"}} << "Gleitkommaüberlauf." << 0;
        QTest::newRow("rounding c_min")
            << "Button1"
            << "Memo1" << Fields{{"Edit1", "1E12"}, {"Edit4", "1"}, {"Edit7", "1"}}
            << "Ungültige Gleitkommaoperation." << 0;
        // The small Edit1 lets the first rounding succeed, so the calculation gets three lines
        // further than in the row above before Edit2 stops it.
        QTest::newRow("rounding c_max")
            << "Button1"
            << "Memo1"
            << Fields{{"Edit1", "0.001"}, {"Edit2", "1E12"}, {"Edit4", "1"}, {"Edit7", "1"}}
            << "Ungültige Gleitkommaoperation." << 3;
        QTest::newRow("mass overflow in the test")
            << "Button6"
            << "Memo3" << Fields{{"Edit14", "-1e400"}} << "Gleitkommaüberlauf." << 0;
        QTest::newRow("rounding the mass")
            << "Button6"
            << "Memo3"
            << Fields{{"Edit14", "1E12"}, {"Edit13", "1"}, {"Edit15", "1"}, {"Edit17", "1"},
                      {"Edit18", "1"},    {"Edit19", "1"}, {"Edit20", "1"}}
            << "Ungültige Gleitkommaoperation." << 4;
    }
    void errorBox() {
        QFETCH(QString, button);
        QFETCH(QString, memo);
        QFETCH(Fields, fields);
        QFETCH(QString, message);
        QFETCH(int, linesKept);
        Fill(fields);
        QString coreMessage;
        // Computed before the press and before the fields are reset further down, so core and page
        // work on the same texts.
        const QStringList coreLines =
            button == "Button1" ? CoreVolumeLines(&coreMessage) : CoreMassLines(&coreMessage);
        ShowPage(button == "Button1" ? "TabSheet1" : "TabSheet3");
        const int page = form_->PageControl1->currentIndex();
        bool inputBlocked = false;
        QTabBar* tabs = form_->PageControl1->tabBar();
        // tabRect is in the tab bar's coordinates, while the click is aimed at the form, hence the
        // mapping.
        const QPoint tab = tabs->mapTo(form_.get(), tabs->tabRect(2).center());
        guitest::BoxAnswerer answer(kErrorCaption, form_.get(), [&] {
            // The error box blocks the window: a click on the third tab,
            // delivered as the window system would, does not switch pages.
            guitest::ClickAsWindowSystem(form_.get(), tab);
            inputBlocked = form_->PageControl1->currentIndex() == page;
        });
        guitest::Click(Get(button));
        const guitest::SeenBox& seen = answer.Seen();
        VERIFY_BOX_SHOWN(seen);
        QCOMPARE(seen.text, coreMessage);
        // The comparison with the core proves that the page passes the message on; this one fixes
        // the wording itself.
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
        QVERIFY(seen.applicationModal);
        QVERIFY(inputBlocked);
        // Once the box is closed, the same click does switch pages.
        guitest::ClickAsWindowSystem(form_.get(), tab);
        // Without this check, a click that simply missed the tab would pass as blocked input.
        QCOMPARE(form_->PageControl1->currentIndex(), 2);
        form_->PageControl1->setCurrentIndex(page);
        // Wide enough for its caption in a title bar.
        QVERIFY2(seen.captionFits, qPrintable(QString::number(seen.width)));
        const QStringList kept = guitest::Lines(Get<QPlainTextEdit>(memo));
        QCOMPARE(kept.size(), linesKept);
        QCOMPARE(kept, coreLines);
        // The floating-point settings are the program's again (the flags are
        // not checked: the toolkit's own code raises some while the box is
        // shown), and the program goes on.
        if (kHasX87) {
            // In 0x037F the low six bits mask the exceptions, 0x0300 selects extended precision,
            // and the clear bits 10 and 11 mean round to nearest.
            QCOMPARE(X87ControlWord(), 0x037F);
        }
        QVERIFY(form_->isVisible());
        // Only the fields this row changed need their default text back for the normal run that
        // follows.
        for (const auto& field : fields) {
            Get<QLineEdit>(field.first)
                ->setText(
                    QString::fromStdString(borvanto::FormDefaultText(field.first.toStdString())));
        }
        guitest::Click(Get(button));
        // The exact count also shows that the kept lines were cleared: after the c_max row,
        // appending would give 3 + 7 = 10.
        QCOMPARE(guitest::Lines(Get<QPlainTextEdit>(memo)).size(), button == "Button1" ? 7 : 5);
    }

    // The error box starts from the program's floating-point settings, even
    // when something had left others behind.
    void errorResetsFloatingPoint() {
        if (!kHasX87) QSKIP("no x87 unit on this processor");
        // 1e9999 is beyond even x87 extended precision, which ends near 1.2e4932, so the
        // calculation is bound to fail.
        for (const char* v : {"1", "1e9999"}) form_->ListBox1->Append(v);
        // Differs from 0x037F only by 0x0C00, the two rounding bits. It is set right before the
        // press so that little other code runs with it.
        SetX87ControlWord(0x0F7F);  // truncating
        guitest::BoxAnswerer answer(kErrorCaption, form_.get());
        guitest::Click(Get("Button5"));
        VERIFY_BOX_SHOWN(answer.Seen());
        QCOMPARE(X87ControlWord(), 0x037F);
    }

    void deviationErrorLeavesResultEmpty() {
        for (const char* v : {"1", "1e9999"}) form_->ListBox1->Append(v);
        form_->Memo2->appendPlainText("alt");
        guitest::BoxAnswerer answer(kErrorCaption, form_.get());
        guitest::Click(Get("Button5"));
        QCOMPARE(answer.Seen().text, QString("Ungültige Gleitkommaoperation."));
        // Neither the old line nor a partial result may remain, in contrast to the volume and mass
        // pages, which keep the lines written before an error.
        QVERIFY(guitest::Lines(form_->Memo2).isEmpty());
        QCOMPARE(form_->ListBox1->Count(), 2);
    }

    void volumeSetsThePointForTheOtherPages() {
        for (const char* v : {"1.5", "3.5"}) form_->ListBox1->Append(v);
        borvanto::SetDecimalPoint(',');
        guitest::Click(Get("Button5"));
        // The mean of 1.5 and 3.5 is 2.5, written with the comma set above.
        QCOMPARE(guitest::Lines(form_->Memo2).front(), QString("Mittelwert: 2,5"));
        // Calculating a volume sets the symbol to '.' and leaves it so; the same list then gives
        // "2.5" on the next press.
        guitest::Click(Get("Button1"));
        guitest::Click(Get("Button5"));
        QCOMPARE(guitest::Lines(form_->Memo2).front(), QString("Mittelwert: 2.5"));
    }

    // The application's locale-change notice reads the decimal symbol again;
    // a widget's own locale change does not.
    void localeChangeRefreshesDecimalPoint() {
        // No locale uses 'x' as its decimal symbol, so any refresh would be noticed.
        borvanto::SetDecimalPoint('x');
        form_->setLocale(QLocale(QLocale::German));
        QCOMPARE(borvanto::DecimalPoint(), 'x');
        QEvent change(QEvent::LocaleChange);
        // sendEvent delivers before it returns and does not take ownership, so the event can live
        // on the stack and the result can be checked at once.
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        // Compared with the locale's own symbol rather than a fixed character, so the test holds
        // whatever locale it runs under.
        QCOMPARE(borvanto::DecimalPoint(), borvanto::LocaleDecimalSymbol());
    }
};

BORVANTO_GUI_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
