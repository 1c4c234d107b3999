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
#include <memory>
#include <vector>

#include "GuiTest.h"
#include "Unit1.h"
#include "Unit1Form.h"
#include "calc/CalculateMass.h"
#include "calc/CalculateVolume.h"
#include "numbers/DecimalPoint.h"
#include "numbers/Errors.h"
#include "platform/ListBox.h"

using Fields = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Fields)

namespace {

const QString kInvalidCaption = "Fehler!";
const QString kAboutCaption = "Über Qarvel BorVanto...";
const QString kErrorCaption = "Qarvel Borvanto";

QStringList ToQt(const std::vector<std::string>& lines) {
    QStringList result;
    for (const std::string& line : lines) result.append(QString::fromStdString(line));
    return result;
}

#if defined(__x86_64__) || defined(__i386__)
constexpr bool kHasX87 = true;

// Extended precision, round to nearest, every exception masked.
int X87ControlWord() {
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
int X87ControlWord() {
    return 0;
}
void SetX87ControlWord(unsigned short) {}
#endif

}  // namespace

class PagesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form_;

    template <class T = QWidget>
    T* Get(const QString& name) {
        return guitest::Control<T>(form_.get(), name);
    }
    void Fill(const Fields& fields) {
        for (const auto& [name, text] : fields) guitest::Type(Get<QLineEdit>(name), text);
    }

    // What the core computes for a page's current texts: its lines, and the
    // error box text if it stops with an error.
    template <class FieldsOfPage, std::size_t N, class Calculate>
    QStringList CoreLines(const borvanto::FieldTable<FieldsOfPage, N>& table, Calculate calculate,
                          QString* error) {
        const FieldsOfPage f = borvanto::ReadFields(table, [this](std::string_view name) {
            return Get<QLineEdit>(QString::fromUtf8(name.data(), qsizetype(name.size())))
                ->text()
                .toStdString();
        });
        std::vector<std::string> lines;
        try {
            calculate(f, [&](const std::string& l) { lines.push_back(l); });
        } catch (const borvanto::Exception& e) {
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

    void AddValues(const QStringList& values) {
        for (const QString& v : values) {
            guitest::Type(form_->Edit11, v);
            QTest::keyClick(form_->Edit11, Qt::Key_Return);
        }
    }

  private slots:
    void initTestCase() { guitest::QuietPlatformNotes(); }
    void init() {
        Unit1ListState() = {};
        borvanto::SetDecimalPoint('.');
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    void cleanup() {
        form_.reset();
        QTRY_VERIFY(!guitest::AnyBoxOpen());
    }

    void volumeWithDefaults() {
        guitest::Click(Get("Button1"));
        const QStringList lines = guitest::Lines(form_->Memo1);
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines, CoreVolumeLines());
    }

    void volumeRuns_data() {
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("typical") << Fields{{"Edit1", "0.5"}, {"Edit2", "1"},   {"Edit3", "1"},
                                           {"Edit4", "50"},  {"Edit5", "0.1"}, {"Edit6", "1"},
                                           {"Edit7", "0.1"}, {"Edit8", "0.02"}}
                                 << QStringList{"c(Titrand-min)  = 0.1 Mol / Liter",
                                                "V(Titrator-min) = 0.02 Liter für Probe",
                                                "---",
                                                "c(Titrand-max)  = 0.2 Mol / Liter",
                                                "V(Titrator-max) = 0.04 Liter für Probe",
                                                "---",
                                                "Es werden für die Titration von 20ml Na2CO3 "
                                                "zwischen 20ml und 40ml HCl benötigt!"};
        QTest::newRow("ties to even")
            << Fields{{"Edit1", "1"}, {"Edit2", "3"}, {"Edit3", "64"}, {"Edit4", "1"},
                      {"Edit5", "1"}, {"Edit6", "1"}, {"Edit7", "1"},  {"Edit8", "1"}}
            << QStringList{
                   "Es werden für die Titration von 1000ml Na2CO3 zwischen 15.62ml und "
                   "46.88ml HCl benötigt!"};
        QTest::newRow("empty names")
            << Fields{{"Edit9", ""}, {"Edit10", ""}}
            << QStringList{"Es werden für die Titration von 25ml  zwischen "};
    }
    void volumeRuns() {
        QFETCH(Fields, fields);
        QFETCH(QStringList, lines);
        Fill(fields);
        guitest::Click(Get("Button1"));
        const QStringList shown = guitest::Lines(form_->Memo1);
        QCOMPARE(shown.size(), 7);
        if (lines.size() == 7) {
            QCOMPARE(shown, lines);
        } else {
            QVERIFY2(shown.last().startsWith(lines.front()), qPrintable(shown.last()));
        }
        QCOMPARE(shown, CoreVolumeLines());
    }

    void massRuns() {
        guitest::Click(Get("Button6"));
        QCOMPARE(guitest::Lines(form_->Memo3), CoreMassLines());
        QCOMPARE(guitest::Lines(form_->Memo3).size(), 5);
        Fill({{"Edit17", "0.1"},
              {"Edit18", "1"},
              {"Edit20", "0.02"},
              {"Edit19", "0.5"},
              {"Edit13", "0.1"},
              {"Edit15", "0.02"},
              {"Edit14", "106"}});
        guitest::Click(Get("Button6"));
        const QStringList lines = guitest::Lines(form_->Memo3);
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString("n(Titrand) = 0.001 Mol"));
        QVERIFY(lines[1].startsWith("c(Titrand) = ") && lines[1].endsWith(" Mol / Liter"));
        QCOMPARE(lines[2], QString("Gesamt m(Titrand) = 0.53 Gramm "));
        QCOMPARE(lines[3], QString("---"));
        QCOMPARE(lines[4], QString("Es ergibt sich eine Masse von 530mg Na2CO3"));
        QCOMPARE(lines, CoreMassLines());
        // The volume page is untouched.
        QVERIFY(form_->Memo1->toPlainText().isEmpty());
    }

    void deviationOverTheList_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<char>("decimalPoint");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("three") << QStringList{"1.5", "2.5", "3.5"} << '.'
                               << QStringList{"Mittelwert: 2.5", "Standardabweichung: 1"};
        QTest::newRow("comma") << QStringList{"1.5", "2.5", "3.5"} << ','
                               << QStringList{"Mittelwert: 2,5", "Standardabweichung: 1"};
        QTest::newRow("n-1") << QStringList{"2", "4", "6"} << '.'
                             << QStringList{"Mittelwert: 4", "Standardabweichung: 2"};
        QTest::newRow("one") << QStringList{"7"} << '.' << QStringList{"Bitte Werte eintragen!"};
        QTest::newRow("none") << QStringList{} << '.' << QStringList{"Bitte Werte eintragen!"};
    }
    void deviationOverTheList() {
        QFETCH(QStringList, values);
        QFETCH(char, decimalPoint);
        QFETCH(QStringList, lines);
        form_->PageControl1->setCurrentWidget(Get("TabSheet2"));
        AddValues(values);
        form_->Memo2->appendPlainText("alte Zeile");
        borvanto::SetDecimalPoint(decimalPoint);
        guitest::Click(Get("Button5"));
        QCOMPARE(guitest::Lines(form_->Memo2), lines);
        QCOMPARE(form_->ListBox1->Count(), values.size());
    }

    void invalidValueBox_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("designation");
        QTest::newRow("first of two")
            << "Button1"
            << "Memo1" << Fields{{"Edit3", "0"}, {"Edit5", ""}} << "das Stoffenmengenverhältnis";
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
        Get<QPlainTextEdit>(memo)->appendPlainText("vom letzten Mal");
        Fill(fields);
        guitest::BoxAnswerer answer(kInvalidCaption, form_.get());
        guitest::Click(Get(button));
        const guitest::SeenBox& seen = answer.Seen();
        VERIFY_BOX_SHOWN(seen);
        QCOMPARE(seen.text, "Der eingegebene Wert für " + designation + " ist ungültig!");
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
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
        guitest::BoxAnswerer answer(kInvalidCaption, form_.get(), [&] {
            guitest::Type(form_->Edit1, "0.170");
            guitest::Click(Get("Button1"));
            linesMeanwhile = guitest::Lines(form_->Memo1);
        });
        guitest::Click(Get("Button1"));
        VERIFY_BOX_SHOWN(answer.Seen());
        QCOMPARE(linesMeanwhile.size(), 7);
        QCOMPARE(guitest::Lines(form_->Memo1), linesMeanwhile);
    }

    void aboutBox() {
        bool secondShown = false;
        QStringList linesMeanwhile;
        guitest::BoxAnswerer answer(kAboutCaption, form_.get(), [&] {
            // The main window works meanwhile, and the box opens a second time.
            guitest::Click(Get("Button1"));
            linesMeanwhile = guitest::Lines(form_->Memo1);
            guitest::BoxAnswerer second(kAboutCaption, form_.get());
            form_->findChild<QAction*>("Infober1")->trigger();
            secondShown = second.Seen().shown;
        });
        form_->findChild<QAction*>("Infober1")->trigger();
        const guitest::SeenBox& seen = answer.Seen();
        VERIFY_BOX_SHOWN(seen);
        const QStringList lines = seen.text.split('\n');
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
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_H, Qt::AltModifier);
        auto* menu = form_->findChild<QMenu*>("Hilfe1");
        QTRY_VERIFY(menu->isVisible());
        guitest::BoxAnswerer answer(kAboutCaption, form_.get());
        QTest::keyClick(menu, Qt::Key_I);
        VERIFY_BOX_SHOWN(answer.Seen());
    }

    void errorBox_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QString>("message");  // empty: as the core reports it
        QTest::addColumn<int>("linesKept");
        QTest::newRow("overflow in the test")
            << "Button1"
            << "Memo1" << Fields{{"Edit2", "1e400"}} << "Gleitkommaüberlauf." << 0;
        QTest::newRow("rounding c_min")
            << "Button1"
            << "Memo1" << Fields{{"Edit1", "1E12"}, {"Edit4", "1"}, {"Edit7", "1"}}
            << "Ungültige Gleitkommaoperation." << 0;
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
        const QStringList coreLines =
            button == "Button1" ? CoreVolumeLines(&coreMessage) : CoreMassLines(&coreMessage);
        form_->PageControl1->setCurrentWidget(Get(button == "Button1" ? "TabSheet1" : "TabSheet3"));
        const int page = form_->PageControl1->currentIndex();
        bool inputBlocked = false;
        QTabBar* tabs = form_->PageControl1->tabBar();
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
        QCOMPARE(seen.text, message.isEmpty() ? coreMessage : message);
        QVERIFY(seen.text.endsWith('.'));
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
        QVERIFY(seen.applicationModal);
        QVERIFY(inputBlocked);
        // Once the box is closed, the same click does switch pages.
        guitest::ClickAsWindowSystem(form_.get(), tab);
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
            QCOMPARE(X87ControlWord(), 0x037F);
        }
        QVERIFY(form_->isVisible());
        for (const auto& field : fields) {
            Get<QLineEdit>(field.first)
                ->setText(
                    QString::fromStdString(borvanto::FormDefaultText(field.first.toStdString())));
        }
        guitest::Click(Get(button));
        QCOMPARE(guitest::Lines(Get<QPlainTextEdit>(memo)).size(), button == "Button1" ? 7 : 5);
    }

    // The error box starts from the program's floating-point settings, even
    // when something had left others behind.
    void errorResetsFloatingPoint() {
        if (!kHasX87) QSKIP("no x87 unit on this processor");
        for (const char* v : {"1", "1e9999"}) form_->ListBox1->Append(v);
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
        QVERIFY(guitest::Lines(form_->Memo2).isEmpty());
        QCOMPARE(form_->ListBox1->Count(), 2);
    }

    void volumeSetsThePointForTheOtherPages() {
        for (const char* v : {"1.5", "3.5"}) form_->ListBox1->Append(v);
        borvanto::SetDecimalPoint(',');
        guitest::Click(Get("Button5"));
        QCOMPARE(guitest::Lines(form_->Memo2).front(), QString("Mittelwert: 2,5"));
        guitest::Click(Get("Button1"));
        guitest::Click(Get("Button5"));
        QCOMPARE(guitest::Lines(form_->Memo2).front(), QString("Mittelwert: 2.5"));
    }

    // The application's locale-change notice reads the decimal symbol again;
    // a widget's own locale change does not.
    void localeChangeRefreshesDecimalPoint() {
        borvanto::SetDecimalPoint('x');
        form_->setLocale(QLocale(QLocale::German));
        QCOMPARE(borvanto::DecimalPoint(), 'x');
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
        QCOMPARE(borvanto::DecimalPoint(), borvanto::LocaleDecimalSymbol());
    }
};

BORVANTO_GUI_TEST_MAIN(PagesTest)
#include "tst_pages.moc"
