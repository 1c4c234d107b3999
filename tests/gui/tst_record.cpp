// The record of a page's last calculation in the window: the commands of
// "Datei" and their keys; copying and printing, on only while the page shown
// has a record, copying it to the system clipboard as calculated, and
// printing it. The printed PDFs, with the lines each must hold, go to a
// directory that the host's check_record_pdf.py reads with pdftotext and
// pdfinfo afterwards (the Windows build runs under Wine, where the host's
// tools cannot be started). Saving, opening and checking: tst_recordfile.
#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "GuiTest.h"
#include "Version.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"
#include "window/Unit1.h"
#include "window/platform/PrintRecord.h"
#include "window/platform/RecordLayout.h"

using Fields = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Fields)

namespace {

namespace handlers = borvanto::handlers;

const QString kErrorCaption = "Qarvel Borvanto";
const QString kInvalidCaption = "Fehler!";

// The page of a calculate button, with its result box.
struct Page {
    QString sheet;
    QString memo;
};

Page PageOf(const QString& button) {
    if (button == "Button6") return {"TabSheet3", "Memo3"};
    if (button == "Button5") return {"TabSheet2", "Memo2"};
    return {"TabSheet1", "Memo1"};
}

// A caption's access key: the character after its "&".
QChar AccessKey(const QString& caption) {
    const qsizetype at = caption.indexOf('&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

// Where the PDFs and what they must hold go; the CTest run names it.
QDir CheckDirectory() {
    const QString named = qEnvironmentVariable("BORVANTO_RECORD_PDF_DIR", "record-pdf");
    QDir dir(named);
    dir.mkpath(".");
    return dir;
}

// Leaves a PDF's expectations for check_record_pdf.py: every record line in
// order, at least `minPages` pages, and whether some line must wrap; with the
// width of the face's characters in points, at which pdftotext reads the
// blanks back.
void Expect(const QString& name, const QString& pdf, const QString& record, int minPages,
            bool wraps) {
    QJsonObject expected;
    expected["pdf"] = pdf;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QFont font = borvanto::platform::RecordFont(borvanto::form::Form1().properties.fixedFont);
    const qreal advance = QFontMetricsF(font, &printer).horizontalAdvance('0');
    expected["pitch"] = advance * 72 / printer.resolution();
    expected["lines"] = QJsonArray::fromStringList(record.split('\n'));
    expected["minPages"] = minPages;
    expected["wraps"] = wraps;
    expected["creator"] = "Qarvel BorVanto " BORVANTO_VERSION;
    QFile file(CheckDirectory().filePath(name + ".json"));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QJsonDocument(expected).toJson());
}

// A file name from a row's name.
QString FileName(const char* row) {
    QString name = QString::fromUtf8(row);
    for (QChar& c : name) {
        if (!c.isLetterOrNumber()) c = '-';
    }
    return name;
}

}  // namespace

class RecordTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    QAction* Copy() const { return Get<QAction>("Protokollkopieren1"); }
    QAction* Print() const { return Get<QAction>("Drucken1"); }
    QAction* Save() const { return Get<QAction>("Protokollspeichern1"); }
    QAction* Open() const { return Get<QAction>("Protokollffnen1"); }
    QAction* Check() const { return Get<QAction>("Protokollprfen1"); }

    QString Record() const {
        const auto text = handlers::ActiveRecordText(form_->View());
        return text ? QString::fromStdString(*text) : QString();
    }

    void Fill(const Fields& fields) {
        for (const auto& [name, text] : fields) guitest::Type(Get<QLineEdit>(name), text);
    }

    // The list's values entered as a user does, each typed and stored with
    // Enter.
    void EnterValues(const QStringList& values) {
        auto* field = Get<QLineEdit>("Edit11");
        for (const QString& value : values) {
            guitest::Type(field, value);
            QTest::keyClick(field, Qt::Key_Return);
        }
    }

    // The page's fields and values filled in, its button clicked, and the
    // box a calculation may end with answered; the box's text.
    QString Calculate(const QString& button, const Fields& fields = {},
                      const QStringList& values = {}, const QString& box = {}) {
        ShowPage(PageOf(button).sheet);
        Fill(fields);
        EnterValues(values);
        if (box.isEmpty()) {
            guitest::Click(Get(button));
            return {};
        }
        guitest::BoxAnswerer answer(box, form_.get());
        guitest::Click(Get(button));
        [&] { VERIFY_BOX_SHOWN(answer.Seen()); }();
        return answer.Seen().text;
    }

    // Datei opened with Alt and its access key, the command chosen with its
    // own access key, all typed.
    void ChooseFromDatei(QAction* command) {
        // After a box that blocked it, Windows gives the window the keys
        // back only when asked to.
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
        auto* menu = Get<QMenu>("Datei1");
        QTRY_VERIFY(menu->isVisible());
        QVERIFY2(command->isEnabled(), qPrintable(command->text() + " disabled"));
        QTest::keyClick(menu, AccessKey(command->text()).toLatin1());
        QTRY_VERIFY(!menu->isVisible());
    }

    // What Ctrl+P led to: the question's caption and text (if one was
    // asked), whether the print dialog came and printed to `file`, and what
    // went wrong answering them.
    struct Answered {
        QString caption;
        QString question;
        bool printDialog = false;
        QString problem;
    };
    // Ctrl+P typed; a question answered with the button of `answer`'s text
    // clicked or its key ("Enter", "Escape") typed; Qt's print dialog then
    // set to print to a PDF file and its OK clicked.
    Answered PrintByCtrlP(const QString& file, const std::optional<QString>& answer) {
        Answered answered;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                answered.caption = box->windowTitle();
                answered.question = box->text();
                if (!answer) {
                    answered.problem = "asked: " + box->text();
                    box->reject();
                } else if (*answer == "Enter" || *answer == "Escape") {
                    QTest::keyClick(box, *answer == "Enter" ? Qt::Key_Return : Qt::Key_Escape);
                } else {
                    QAbstractButton* button = nullptr;
                    for (QAbstractButton* b : box->buttons()) {
                        if (b->text() == *answer) button = b;
                    }
                    if (button == nullptr) {
                        answered.problem = "no button " + *answer;
                        box->reject();
                    } else {
                        QTest::mouseClick(button, Qt::LeftButton);
                    }
                }
                return;
            }
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (dialog == nullptr) return;
            poll.stop();
            answered.printDialog = true;
            auto* printers = dialog->findChild<QComboBox*>("printers");
            auto* fileName = dialog->findChild<QLineEdit*>("filename");
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (printers == nullptr || fileName == nullptr || buttons == nullptr) {
                answered.problem = "not Qt's print dialog";
                dialog->reject();
                return;
            }
            const int toFile = printers->findText("PDF", Qt::MatchContains);
            if (toFile < 0) {
                answered.problem = "no printing to a PDF file";
                dialog->reject();
                return;
            }
            printers->setCurrentIndex(toFile);
            fileName->setText(file);
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        poll.start();
        QWidget* focus = form_->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form_.get(), Qt::Key_P, Qt::ControlModifier);
        // Ctrl+P returns when the question and the dialog are over.
        poll.stop();
        return answered;
    }

    // `count` values pasted as one column through the system clipboard into
    // the list's field, and the list page calculated.
    void PasteValues(int count) {
        ShowPage("TabSheet2");
        QStringList column;
        for (int i = 0; i < count; ++i)
            column.append(QString("0.1%1").arg(i % 1000, 3, 10, QChar('0')));
        QGuiApplication::clipboard()->setText(column.join('\n'));
        auto* field = Get<QLineEdit>("Edit11");
        field->setFocus();
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form_->View().List().Count(), count);
        guitest::Click(Get("Button5"));
    }

  private slots:
    // What an earlier run printed goes, so that the check reads this run's.
    void initTestCase() {
        guitest::QuietPlatformNotes();
        QDir dir = CheckDirectory();
        for (const QString& file : dir.entryList({"*.json", "*.pdf"}, QDir::Files)) {
            QVERIFY(dir.remove(file));
        }
    }
    void init() {
        handlers::ForgetRecords();
        QVERIFY(OpenForm(true));
    }
    void cleanup() { QVERIFY(CloseForm()); }

    // "Protokoll kopieren", "Protokoll speichern…", "Protokoll öffnen…",
    // "Protokoll prüfen…", "Drucken…", a line, "Beenden": each command with
    // an access key of its own, none for the line; Ctrl+S saves, Ctrl+O
    // opens, Ctrl+P prints, shown as the German keyboard names them.
    void dateiMenu() {
        const QList<QAction*> items = Get<QMenu>("Datei1")->actions();
        const QStringList names{"Protokollkopieren1",
                                "Protokollspeichern1",
                                "Protokollffnen1",
                                "Protokollprfen1",
                                "Drucken1",
                                "N1",
                                "Beenden1"};
        const QStringList captions{"Protokoll kopieren",
                                   "Protokoll speichern…",
                                   "Protokoll öffnen…",
                                   "Protokoll prüfen…",
                                   "Drucken…",
                                   "",
                                   "Beenden"};
        QCOMPARE(items.size(), names.size());
        QSet<QChar> keys;
        for (qsizetype i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->objectName(), names[i]);
            QCOMPARE(QString(items[i]->text()).remove('&'), captions[i]);
            if (items[i]->isSeparator()) {
                QVERIFY(!items[i]->text().contains('&'));
                continue;
            }
            const QChar key = AccessKey(items[i]->text());
            QVERIFY2(!key.isNull(), qPrintable(items[i]->text()));
            QVERIFY2(!keys.contains(key), qPrintable(items[i]->text()));
            keys.insert(key);
        }
        QVERIFY(items[5]->isSeparator());
        const struct {
            QAction* command;
            QKeySequence keys;
            QString shown;
        } shortcuts[] = {
            {Print(), QKeySequence(Qt::CTRL | Qt::Key_P), "Strg+P"},
            {Save(), QKeySequence(Qt::CTRL | Qt::Key_S), "Strg+S"},
            {Open(), QKeySequence(Qt::CTRL | Qt::Key_O), "Strg+O"},
        };
        for (const auto& [command, sequence, shown] : shortcuts) {
            QCOMPARE(command->shortcut(), sequence);
            QCOMPARE(command->shortcut().toString(QKeySequence::NativeText), shown);
        }
        QVERIFY(Copy()->shortcut().isEmpty());
        QVERIFY(Check()->shortcut().isEmpty());
    }

    // Off on each page until that page has calculated, on after its button,
    // off again on a page not yet calculated, also in the opened menu, and on
    // when back; the opened menu shows them as the records are then.
    void commandsFollowThePage_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("other");
        QTest::newRow("volume") << "Button1"
                                << "TabSheet3";
        QTest::newRow("mass") << "Button6"
                              << "TabSheet2";
        QTest::newRow("deviation") << "Button5"
                                   << "TabSheet1";
    }
    void commandsFollowThePage() {
        QFETCH(QString, button);
        QFETCH(QString, other);
        const Page page = PageOf(button);
        ShowPage(page.sheet);
        QVERIFY(!Copy()->isEnabled());
        QVERIFY(!Print()->isEnabled());
        if (button == "Button5") EnterValues({"1", "2"});
        QVERIFY(!Print()->isEnabled());
        guitest::Click(Get(button));
        QVERIFY(Copy()->isEnabled());
        QVERIFY(Print()->isEnabled());
        ShowPage(other);
        QVERIFY(!Copy()->isEnabled());
        QVERIFY(!Print()->isEnabled());
        QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
        auto* menu = Get<QMenu>("Datei1");
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(!Copy()->isEnabled());
        QVERIFY(!Print()->isEnabled());
        QVERIFY(Get<QAction>("Beenden1")->isEnabled());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
        ShowPage(page.sheet);
        QVERIFY(Copy()->isEnabled());
        QVERIFY(Print()->isEnabled());
        // The records gone with nothing clicked: the menu asks again as it
        // opens.
        handlers::ForgetRecords();
        QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(!Copy()->isEnabled());
        QVERIFY(!Print()->isEnabled());
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!menu->isVisible());
    }

    // Ctrl+P, typed on a page not yet calculated, runs nothing, also after
    // another page has calculated.
    void ctrlPWithoutRecord_data() { guitest::OnEveryPage(); }
    void ctrlPWithoutRecord() {
        QFETCH(QString, page);
        Calculate(page == "TabSheet1" ? "Button6" : "Button1");
        ShowPage(page);
        QSignalSpy printed(Print(), &QAction::triggered);
        QWidget* focus = form_->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form_.get(), Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(printed.count(), 0);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // "Protokoll kopieren", chosen with the keys after a field has changed:
    // the system clipboard holds the record as calculated, with the result
    // lines as the page shows them and the box's text.
    void copyHoldsTheRecordAsCalculated_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("box");
        QTest::addColumn<Fields>("changed");
        QTest::addColumn<QStringList>("later");
        QTest::addColumn<QString>("calculated");  // a line of the record
        QTest::addColumn<QString>("absent");      // a line it must not hold
        QTest::newRow("volume") << "Button1" << Fields{} << QStringList{} << QString()
                                << Fields{{"Edit1", "0.250"}} << QStringList{}
                                << "Masse m(min) = 0.170 Gramm"
                                << "Masse m(min) = 0.250 Gramm";
        QTest::newRow("mass") << "Button6" << Fields{} << QStringList{} << QString()
                              << Fields{{"Edit12", "K2CO3"}} << QStringList{} << "Name = Na2CO3"
                              << "Name = K2CO3";
        QTest::newRow("deviation")
            << "Button5" << Fields{} << QStringList{"0.170", "0.171", "0.169"} << QString()
            << Fields{} << QStringList{"5"} << "Anzahl der Werte = 3"
            << "Anzahl der Werte = 4";
        QTest::newRow("volume, ended by an overflow")
            << "Button1" << Fields{{"Edit2", "1e400"}} << QStringList{} << kErrorCaption
            << Fields{{"Edit2", "0.300"}} << QStringList{} << "Masse m(max) = 1e400 Gramm"
            << "Masse m(max) = 0.300 Gramm";
        QTest::newRow("volume, ended by an invalid value")
            << "Button1" << Fields{{"Edit1", "0,170"}} << QStringList{} << kInvalidCaption
            << Fields{{"Edit1", "0.170"}} << QStringList{} << "Masse m(min) = 0,170 Gramm"
            << "Masse m(min) = 0.170 Gramm";
    }
    void copyHoldsTheRecordAsCalculated() {
        QFETCH(QString, button);
        QFETCH(Fields, fields);
        QFETCH(QStringList, values);
        QFETCH(QString, box);
        QFETCH(Fields, changed);
        QFETCH(QStringList, later);
        QFETCH(QString, calculated);
        QFETCH(QString, absent);
        const QString boxText = Calculate(button, fields, values, box);
        const QStringList shown = guitest::Lines(Get<QPlainTextEdit>(PageOf(button).memo));
        const QString record = Record();
        QVERIFY(!record.isEmpty());
        Fill(changed);
        EnterValues(later);
        QGuiApplication::clipboard()->setText("vorher");
        ChooseFromDatei(Copy());
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, record);
        const QStringList lines = copied.split('\n');
        QVERIFY2(lines.contains(calculated), qPrintable(copied));
        QVERIFY2(!lines.contains(absent), qPrintable(copied));
        for (const QString& line : shown) QVERIFY2(lines.contains(line), qPrintable(line));
        if (!boxText.isEmpty()) {
            QVERIFY2(lines.contains("Fehlermeldung: " + boxText), qPrintable(copied));
        }
        QVERIFY(lines.contains("Bearbeiter:"));
    }

    // Each record laid out for a PDF printer as the desktop prints it; what
    // the PDF must hold is left beside it for check_record_pdf.py.
    void printedRecord_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("minPages");
        QTest::addColumn<bool>("wraps");
        QStringList sixty;
        for (int i = 1; i <= 60; ++i) sixty.append(QString("0.%1").arg(100 + i));
        const QString longName =
            "Natriumcarbonat-Decahydrat-aus-der-Charge-2026-11-07-Lieferant-Chemikalienhandel-"
            "Musterstadt-Regal-4-Fach-12";
        QTest::newRow("volume") << "Button1" << Fields{} << QStringList{} << QString() << 1
                                << false;
        QTest::newRow("mass") << "Button6" << Fields{} << QStringList{} << QString() << 1 << false;
        QTest::newRow("deviation")
            << "Button5" << Fields{} << QStringList{"0.170", "0.171", "0.169"} << QString() << 1
            << false;
        QTest::newRow("volume, ended by an overflow")
            << "Button1" << Fields{{"Edit2", "1e400"}} << QStringList{} << kErrorCaption << 1
            << false;
        QTest::newRow("sixty values") << "Button5" << Fields{} << sixty << QString() << 2 << false;
        QTest::newRow("long titrand name")
            << "Button1" << Fields{{"Edit9", longName}} << QStringList{} << QString() << 1 << true;
    }
    void printedRecord() {
        QFETCH(QString, button);
        QFETCH(Fields, fields);
        QFETCH(QStringList, values);
        QFETCH(QString, box);
        QFETCH(int, minPages);
        QFETCH(bool, wraps);
        Calculate(button, fields, values, box);
        const QString record = Record();
        QVERIFY(!record.isEmpty());
        const QString name = FileName(QTest::currentDataTag());
        const QString pdf = name + ".pdf";
        QPrinter printer(QPrinter::HighResolution);
        borvanto::platform::SetUpRecordPrinter(printer);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(CheckDirectory().filePath(pdf));
        QVERIFY(borvanto::platform::LayOutRecord(
            printer, record,
            borvanto::platform::RecordFont(borvanto::form::Form1().properties.fixedFont)));
        Expect(name, pdf, record, minPages, wraps);
    }

#ifndef _WIN32
    // Ctrl+P opens Qt's print dialog (on Windows the system's own, which no
    // test can drive); printing to a PDF file there prints the record.
    void printDialogFromCtrlP() {
        Calculate("Button1");
        QTemporaryDir temporary;
        const QString file = temporary.filePath("Protokoll.pdf");
        const Answered answered = PrintByCtrlP(file, std::nullopt);
        QVERIFY2(answered.problem.isEmpty(), qPrintable(answered.problem));
        QVERIFY(answered.printDialog);
        QVERIFY(QFile::exists(file));
        const QString pdf = "dialog.pdf";
        QFile::remove(CheckDirectory().filePath(pdf));
        QVERIFY(QFile::copy(file, CheckDirectory().filePath(pdf)));
        Expect("dialog", pdf, Record(), 1, false);
    }

    // A record of more than a hundred pages asks first, in a box naming the
    // pages; on "Ja" the print dialog follows and prints that many pages, on
    // "Nein" (the default, so also on Enter) nothing is printed.
    void manyPagesAskFirst_data() {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("answer");  // a button's text clicked, or a key
        QTest::addColumn<bool>("prints");
        QTest::newRow("a hundred pages print without a question") << 100 << QString() << true;
        QTest::newRow("a hundred and one pages, Ja") << 101 << "&Ja" << true;
        QTest::newRow("a hundred and one pages, Nein") << 101 << "&Nein" << false;
        QTest::newRow("a hundred and one pages, Enter") << 101 << "Enter" << false;
        QTest::newRow("a hundred and one pages, Escape") << 101 << "Escape" << false;
    }
    void manyPagesAskFirst() {
        QFETCH(int, pages);
        QFETCH(QString, answer);
        QFETCH(bool, prints);
        const borvanto::PrintedPageSize size = borvanto::platform::DefaultRecordPageSize(
            borvanto::platform::RecordFont(borvanto::form::Form1().properties.fixedFont));
        // Each value is a line of the record; the rest are the same for any
        // list.
        PasteValues(3);
        const int besides = static_cast<int>(Record().count('\n')) + 1 - 3;
        guitest::Click(Get("Button3"));  // the list emptied
        PasteValues(pages * static_cast<int>(size.rows) - besides);

        QTemporaryDir temporary;
        const QString file = temporary.filePath("Protokoll.pdf");
        const Answered answered =
            PrintByCtrlP(file, answer.isEmpty() ? std::nullopt : std::optional(answer));
        QVERIFY2(answered.problem.isEmpty(), qPrintable(answered.problem));
        if (answer.isEmpty()) {
            QVERIFY(answered.question.isEmpty());
        } else {
            QCOMPARE(answered.caption, QString("Protokoll drucken"));
            QCOMPARE(answered.question,
                     QString("Das Protokoll umfasst %1 Seiten. Trotzdem drucken?").arg(pages));
        }
        QCOMPARE(answered.printDialog, prints);
        QCOMPARE(QFile::exists(file), prints);
        if (prints) {
            QFile pdf(file);
            QVERIFY(pdf.open(QIODevice::ReadOnly));
            const QByteArray bytes = pdf.readAll();
            static const QRegularExpression page(R"(/Type\s*/Page(?!s))");
            QCOMPARE(static_cast<int>(QString::fromLatin1(bytes).count(page)), pages);
        }
    }
#endif
};

BORVANTO_GUI_TEST_MAIN(RecordTest)
#include "tst_record.moc"
