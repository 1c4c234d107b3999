// A record kept and checked in the window: "Protokoll speichern…" (Ctrl+S)
// writes it through the save dialog, "Protokoll öffnen…" (Ctrl+O) and a file
// dropped on the window bring its page back, "Protokoll prüfen…" checks a
// pasted text or a file; and "Drucken…" where no printer is set up. The
// dialogs are answered as a user answers them: Qt's own on Linux, the
// system's own on Windows through its controls.
#ifdef _WIN32
#include <windows.h>
#endif

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <utility>

#include "Boxes.h"
#include "GuiTest.h"
#include "form/RecordCheck.h"
#include "form/Unit1Handlers.h"
#include "numbers/DecimalPoint.h"
#include "window/Unit1.h"
#include "window/platform/PrintRecord.h"
#include "window/platform/RecordLayout.h"

using Fields = QList<QPair<QString, QString>>;
Q_DECLARE_METATYPE(Fields)

namespace {

namespace handlers = borvanto::handlers;

const QString kOpenCaption = "Protokoll öffnen";
const QString kCheckCaption = "Protokoll prüfen";
const QString kSaveCaption = "Protokoll speichern";

QString ButtonOf(const QString& sheet) {
    if (sheet == "TabSheet3") return "Button6";
    if (sheet == "TabSheet2") return "Button5";
    return "Button1";
}

QChar AccessKey(const QString& caption) {
    const qsizetype at = caption.indexOf('&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toUpper() : QChar();
}

// A file dialog, once it is open, answered as a user answers it: the path
// typed in place of the name suggested, then Enter (Qt's dialog) or OK (the
// system's); with an empty path cancelled. What the dialog was: its caption
// and the name it suggested. `then` runs once the answer is given: what the
// command does next may come long after (the system's dialog is slow under
// Wine), so it is awaited from then on.
class FileDialogAnswer {
  public:
    explicit FileDialogAnswer(QString path, std::function<void()> then = {})
        : path_(std::move(path)), then_(std::move(then)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] { Poll(); });
        poll_.start();
    }
    bool answered = false;
    QString caption;
    QString suggested;
    QString problem;  // what the system's dialog said meanwhile

  private:
#ifdef _WIN32
    // A message box of this process: a dialog window with its text.
    static HWND OwnBox() {
        HWND found = nullptr;
        EnumWindows(
            [](HWND hwnd, LPARAM data) -> BOOL {
                DWORD process = 0;
                GetWindowThreadProcessId(hwnd, &process);
                wchar_t name[64] = {};
                GetClassNameW(hwnd, name, 64);
                if (process == GetCurrentProcessId() && IsWindowVisible(hwnd) &&
                    QString::fromWCharArray(name) == "#32770" &&
                    GetDlgItem(hwnd, 0xFFFF) != nullptr) {
                    *reinterpret_cast<HWND*>(data) = hwnd;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&found));
        return found;
    }
    int posted_ = 0;
#endif
    void Poll() {
#ifdef _WIN32
        // The system's dialog: a dialog window of this process (its own
        // thread, or the one the dialog runs in) that is no message box,
        // which has its text where a file dialog has none.
        HWND dialog = nullptr;
        EnumWindows(
            [](HWND hwnd, LPARAM data) -> BOOL {
                DWORD process = 0;
                GetWindowThreadProcessId(hwnd, &process);
                wchar_t name[64] = {};
                GetClassNameW(hwnd, name, 64);
                if (process == GetCurrentProcessId() && IsWindowVisible(hwnd) &&
                    QString::fromWCharArray(name) == "#32770" &&
                    GetDlgItem(hwnd, 0xFFFF) == nullptr) {
                    *reinterpret_cast<HWND*>(data) = hwnd;
                    return FALSE;
                }
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&dialog));
        if (dialog == nullptr) {
            if (posted_ > 0) poll_.stop();  // answered and gone
            return;
        }
        // A box the dialog itself shows is read into the answer and closed.
        if (HWND box = OwnBox(); box != nullptr) {
            wchar_t text[512] = {};
            GetDlgItemTextW(box, 0xFFFF, text, 512);
            problem += QString::fromWCharArray(text) + "; ";
            PostMessageW(box, WM_COMMAND, IDOK, 0);
            return;
        }
        // The name's field: a combo box in the newer dialogs, an edit field
        // in the older ones.
        int field = 0;
        for (const int id : {0x47C, 0x480}) {
            if (field == 0 && GetDlgItem(dialog, id) != nullptr) field = id;
        }
        if (!answered) {
            wchar_t text[512] = {};
            GetWindowTextW(dialog, text, 512);
            caption = QString::fromWCharArray(text);
            if (field != 0) GetDlgItemTextW(dialog, field, text, 512);
            suggested = field != 0 ? QString::fromWCharArray(text) : QString("(no name field)");
            answered = true;
        }
        // Still open long after the answer: cancelled, so that the test
        // fails instead of waiting.
        if (posted_ > 0 && ++posted_ < 300) return;
        if (posted_ >= 300 || path_.isEmpty() || field == 0) {
            if (posted_ >= 300) problem += "the dialog took no answer; ";
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
            poll_.stop();
            return;
        }
        const QString native = QDir::toNativeSeparators(path_);
        SetDlgItemTextW(dialog, field, reinterpret_cast<const wchar_t*>(native.utf16()));
        PostMessageW(dialog, WM_COMMAND, IDOK, 0);
        posted_ = 1;
        Then();
#else
        // Until the dialog has gone: a Return the dialog takes while it is
        // still filling in its folder is lost, and pressed again.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible()) return;
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (name == nullptr) {
            dialog->reject();
            return;
        }
        if (!answered) {
            answered = true;
            caption = dialog->windowTitle();
            suggested = name->text();
        }
        if (path_.isEmpty()) {
            QTest::keyClick(name, Qt::Key_Escape);
            return;
        }
        name->setText(path_);
        Then();
        QTest::keyClick(name, Qt::Key_Return);
#endif
    }

    void Then() {
        if (auto run = std::exchange(then_, nullptr)) run();
    }

    QString path_;
    std::function<void()> then_;
    QTimer poll_;
};

// The check's box, once it is open, handed to `answer` (which closes it);
// polled, as the box is opened inside the command that the caller is about
// to run.
class CheckBoxAnswer {
  public:
    explicit CheckBoxAnswer(std::function<void(QDialog*)> answer) : answer_(std::move(answer)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != "RecordTextDialog" ||
                !dialog->isVisible()) {
                return;
            }
            // Keys go to the box once it is the active window; Wine, with no
            // window manager, makes it so only when asked, as for the main
            // window. A box never made active is answered all the same, a
            // while later.
            if (!dialog->isActiveWindow() && ++waited_ < 300) {
                dialog->activateWindow();
                QApplication::setActiveWindow(dialog);
                return;
            }
            poll_.stop();
            answered = true;
            answer_(dialog);
        });
        poll_.start();
    }
    bool answered = false;

  private:
    std::function<void(QDialog*)> answer_;
    int waited_ = 0;
    QTimer poll_;
};

// A button of the check's box by its access key, Alt and the letter. Wine,
// with no window manager, never makes the box the window that takes the
// keys (the keys reach its controls, not its shortcuts), so there the button
// is clicked instead.
void PressAccessKey(QDialog* dialog, Qt::Key key, const char* button) {
#ifdef _WIN32
    Q_UNUSED(key);
    QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
#else
    Q_UNUSED(button);
    QTest::keyClick(dialog, key, Qt::AltModifier);
#endif
}

}  // namespace

class RecordFileTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    QString Record() const {
        const auto text = handlers::ActiveRecordText(form_->View());
        return text ? QString::fromStdString(*text) : QString();
    }

    void Fill(const Fields& fields) {
        for (const auto& [name, text] : fields) guitest::Type(Get<QLineEdit>(name), text);
    }

    void EnterValues(const QStringList& values) {
        auto* field = Get<QLineEdit>("Edit11");
        for (const QString& value : values) {
            guitest::Type(field, value);
            QTest::keyClick(field, Qt::Key_Return);
        }
    }

    void Calculate(const QString& sheet, const Fields& fields, const QStringList& values) {
        ShowPage(sheet);
        Fill(fields);
        EnterValues(values);
        guitest::Click(Get(ButtonOf(sheet)));
    }

    void ActivateWindow() {
        // After a box that blocked it, Windows gives the window the keys
        // back only when asked to.
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    // Datei opened with Alt and its access key, the command chosen with its
    // own access key; returns once what the command opened is over.
    void ChooseFromDatei(const QString& command) {
        ActivateWindow();
        QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
        auto* menu = Get<QMenu>("Datei1");
        QTRY_VERIFY(menu->isVisible());
        auto* action = Get<QAction>(command);
        QVERIFY2(action->isEnabled(), qPrintable(action->text() + " disabled"));
        QTest::keyClick(menu, AccessKey(action->text()).toLatin1());
    }

    void TypeShortcut(Qt::Key key) {
        ActivateWindow();
        QWidget* focus = form_->focusWidget();
        QTest::keyClick(focus != nullptr ? focus : form_.get(), key, Qt::ControlModifier);
    }

    // The fields of a page and their texts.
    QStringList FieldTexts() const {
        QStringList texts;
        for (QLineEdit* field : form_->findChildren<QLineEdit*>()) {
            if (field->objectName().startsWith("Edit")) {
                texts << field->objectName() + "=" + field->text();
            }
        }
        texts.sort();
        return texts;
    }

    QStringList ListValues() const {
        QStringList values;
        for (int i = 0; i < form_->View().List().Count(); ++i) {
            values << QString::fromStdString(form_->View().List().Item(i));
        }
        return values;
    }

    // The window as it stands: page, fields, list and results.
    QStringList State() const {
        QStringList state = FieldTexts();
        state << "page=" + form_->PageControl1->currentWidget()->objectName();
        state << "list=" + ListValues().join(' ');
        for (const char* memo : {"Memo1", "Memo2", "Memo3"}) {
            state << QString(memo) + "=" + guitest::Lines(Get<QPlainTextEdit>(memo)).join('|');
        }
        return state;
    }

    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void WriteAll(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // A file dragged from a file manager and dropped on a widget of the
    // window, as the system's drag and drop delivers it.
    static void DropFile(QWidget* target, const QString& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        const QPoint at(target->width() / 2, target->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QVERIFY2(enter.isAccepted(), "the window refuses the drag");
        QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &move);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        QVERIFY2(drop.isAccepted(), "the window refuses the drop");
    }

  private slots:
    void initTestCase() {
        guitest::QuietPlatformNotes();
        // Qt's file dialogs keep their folders in the user's settings; the
        // test's own keep the user's dialog clear of them.
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    }
    void init() {
        handlers::ForgetRecords();
        QVERIFY(OpenForm(true));
    }
    void cleanup() {
        borvanto::SetDecimalPoint('.');
        QVERIFY(CloseForm());
    }

    // Each command of the record's files opens its dialog by its access key
    // and by its shortcut, captioned as the command; cancelling it changes
    // nothing.
    void commandsByKeyboard_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("shortcut");  // none: 0
        QTest::addColumn<QString>("caption");
        QTest::newRow("Protokoll speichern…")
            << "Protokollspeichern1" << int(Qt::Key_S) << kSaveCaption;
        QTest::newRow("Protokoll öffnen…") << "Protokollffnen1" << int(Qt::Key_O) << kOpenCaption;
        QTest::newRow("Protokoll prüfen…") << "Protokollprfen1" << 0 << kCheckCaption;
    }
    void commandsByKeyboard() {
        QFETCH(QString, command);
        QFETCH(int, shortcut);
        QFETCH(QString, caption);
        Calculate("TabSheet3", {}, {});
        const QStringList before = State();
        const bool checkBox = command == "Protokollprfen1";
        for (const bool byShortcut : {false, true}) {
            if (byShortcut && shortcut == 0) continue;
            if (checkBox) {
                QString seen;
                CheckBoxAnswer answer([&](QDialog* dialog) {
                    seen = dialog->windowTitle();
                    QTest::keyClick(dialog, Qt::Key_Escape);
                });
                ChooseFromDatei(command);
                QTRY_COMPARE(seen, caption);
            } else {
                FileDialogAnswer cancel({});
                if (byShortcut) {
                    TypeShortcut(static_cast<Qt::Key>(shortcut));
                } else {
                    ChooseFromDatei(command);
                }
                QTRY_VERIFY(cancel.answered);
                QCOMPARE(cancel.caption, caption);
            }
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
            QVERIFY(!guitest::AnyBoxOpen());
            QCOMPARE(State(), before);
        }
    }

    // A page calculated, saved with Ctrl+S under the name suggested (its ID),
    // then a new window opened with the file by Ctrl+O: the page is shown
    // with every field, or the list, as recorded, the results are those of
    // the calculation saved, and the box says the record holds.
    void saveThenOpen_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<Fields>("fields");
        QTest::addColumn<QStringList>("values");
        QStringList sixty;
        for (int i = 1; i <= 60; ++i) sixty.append(QString("0.%1").arg(100 + i));
        QTest::newRow("volume") << "TabSheet1" << Fields{{"Edit1", "0.250"}, {"Edit9", "K2CO3"}}
                                << QStringList{};
        QTest::newRow("mass") << "TabSheet3" << Fields{{"Edit12", "Soda"}} << QStringList{};
        QTest::newRow("deviation, 3 values")
            << "TabSheet2" << Fields{} << QStringList{"0.170", "0.171", "0.169"};
        QTest::newRow("deviation, 60 values") << "TabSheet2" << Fields{} << sixty;
    }
    void saveThenOpen() {
        QFETCH(QString, sheet);
        QFETCH(Fields, fields);
        QFETCH(QStringList, values);
        Calculate(sheet, fields, values);
        const QString record = Record();
        const QStringList calculated = State();
        const QString id = record.section('\n', 1, 1).section(": ", 1);
        QVERIFY2(id.startsWith("BV-"), qPrintable(record));

        QTemporaryDir folder;
        const QString path = folder.filePath("gespeichert.txt");
        {
            FileDialogAnswer save(path);
            TypeShortcut(Qt::Key_S);
            QTRY_VERIFY(save.answered);
            QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
            QVERIFY2(save.problem.isEmpty(), qPrintable(save.problem));
            QCOMPARE(save.caption, kSaveCaption);
            QCOMPARE(save.suggested, id + ".txt");
        }
        QCOMPARE(ReadAll(path), record.toUtf8() + "\n");

        // A window of its own, as after the program was started again.
        QVERIFY(CloseForm());
        handlers::ForgetRecords();
        QVERIFY(OpenForm(true));
        std::unique_ptr<guitest::BoxAnswerer> verdict;
        FileDialogAnswer open(path, [&] {
            verdict = std::make_unique<guitest::BoxAnswerer>(kOpenCaption, form_.get());
        });
        TypeShortcut(Qt::Key_O);
        QTRY_VERIFY(open.answered);
        QCOMPARE(open.caption, kOpenCaption);
        QTRY_VERIFY(verdict != nullptr);
        QTRY_VERIFY(verdict->Seen().shown);
        QCOMPARE(verdict->Seen().icon, QMessageBox::Information);
        QCOMPARE(verdict->Seen().text,
                 QString::fromStdString(borvanto::CheckRecord(record.toStdString()).message));
        QVERIFY2(verdict->Seen().text.contains(id), qPrintable(verdict->Seen().text));
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(form_->PageControl1->currentWidget(), Get(sheet));
        QCOMPARE(State(), calculated);
        // Calculated again: the page has its record, to be saved once more.
        QVERIFY(Get<QAction>("Protokollspeichern1")->isEnabled());
        const QString again = Record();
        // The same record but for its time, ID and mark.
        QCOMPARE(again.section('\n', 4, -2), record.section('\n', 4, -2));
    }

    // "Protokoll prüfen…" with a record's text pasted into the box's area
    // through the system clipboard (Ctrl+V) and "Prüfen" clicked: the box
    // gives the check's verdict; the window is left as it was.
    void checkPastedText_data() {
        QTest::addColumn<QString>("from");  // in the copied record
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("unchanged") << QString() << QString() << "holds";
        QTest::newRow("a result digit") << "= 0.00075 Mol"
                                        << "= 0.00076 Mol"
                                        << "resultsDiffer";
        QTest::newRow("a label") << "Titer f ="
                                 << "Titer F ="
                                 << "textChanged";
        QTest::newRow("cut short") << "Ende des Protokolls" << QString() << "notARecord";
    }
    void checkPastedText() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, verdict);
        Calculate("TabSheet3", {}, {});
        QString text = Record();
        if (!from.isEmpty()) {
            QVERIFY2(text.contains(from), qPrintable(text));
            text = to.isEmpty() ? text.left(text.indexOf(from)) : text.replace(from, to);
        }
        ShowPage("TabSheet1");
        Fill({{"Edit1", "0.2"}});
        const QStringList before = State();
        QGuiApplication::clipboard()->setText(text);
        const borvanto::RecordCheck expected = borvanto::CheckRecord(text.toStdString());
        QCOMPARE(QString(borvanto::VerdictName(expected.verdict)), verdict);

        guitest::BoxAnswerer box(kCheckCaption, form_.get());
        QString pasted;
        bool focused = false;
        CheckBoxAnswer answer([&](QDialog* dialog) {
            auto* area = dialog->findChild<QPlainTextEdit*>("RecordText");
            // Where the keys go while the box is the active window.
            focused = dialog->focusWidget() == area;
            QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
            pasted = area->toPlainText();
            guitest::Click(dialog->findChild<QPushButton*>("CheckButton"));
        });
        ChooseFromDatei("Protokollprfen1");
        QTRY_VERIFY(box.Seen().shown);
        QVERIFY(focused);
        QCOMPARE(pasted, text);
        QCOMPARE(box.Seen().text, QString::fromStdString(expected.message));
        QCOMPARE(box.Seen().icon,
                 verdict == "holds" ? QMessageBox::Information : QMessageBox::Critical);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(State(), before);
    }

    // Enter in the box's text area makes a new line, as in any text area;
    // Ctrl+Enter checks, as in the page. Wine gives the box no shortcut of
    // its own, as it gives it no access key.
    void checkByCtrlEnter() {
#ifdef _WIN32
        QSKIP("Wine does not hand the box's own shortcuts to it");
#endif
        Calculate("TabSheet2", {}, {"3", "4"});
        const QString text = Record();
        QGuiApplication::clipboard()->setText(text);
        guitest::BoxAnswerer box(kCheckCaption, form_.get());
        bool checkedByEnter = true;
        QString area;
        CheckBoxAnswer answer([&](QDialog* dialog) {
            auto* edit = dialog->findChild<QPlainTextEdit*>("RecordText");
            QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Return);
            checkedByEnter = !dialog->isVisible();
            area = edit->toPlainText();
            QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
        });
        ChooseFromDatei("Protokollprfen1");
        QTRY_VERIFY(box.Seen().shown);
        QVERIFY(!checkedByEnter);
        QCOMPARE(area, text + "\n");
        QCOMPARE(box.Seen().icon, QMessageBox::Information);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // The box's buttons: "Prüfen" the default, each with an access key of
    // its own, and the area's label leads to the area by its key.
    void checkBoxButtons() {
        QStringList captions;
        bool isDefault = false;
        bool labelLeads = false;
        CheckBoxAnswer answer([&](QDialog* dialog) {
            for (const char* name : {"CheckButton", "OpenButton", "CancelButton"}) {
                captions << dialog->findChild<QPushButton*>(name)->text();
            }
            isDefault = dialog->findChild<QPushButton*>("CheckButton")->isDefault();
            const auto labels = dialog->findChildren<QLabel*>();
            labelLeads = labels.size() == 1 &&
                         labels[0]->buddy() == dialog->findChild<QPlainTextEdit*>("RecordText") &&
                         !AccessKey(labels[0]->text()).isNull();
            PressAccessKey(dialog, Qt::Key_A, "CancelButton");
        });
        ChooseFromDatei("Protokollprfen1");
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(captions, (QStringList{"&Prüfen", "&Datei öffnen…", "&Abbrechen"}));
        QVERIFY(isDefault);
        QVERIFY(labelLeads);
        QVERIFY(!guitest::AnyBoxOpen());
    }

    // "Datei öffnen…" in the check's box: the file chosen is checked at once.
    void checkFileFromTheBox() {
        Calculate("TabSheet2", {}, {"3", "4"});
        const QString record = Record();
        QTemporaryDir folder;
        const QString path = folder.filePath("Protokoll.txt");
        WriteAll(path, record.toUtf8() + "\n");
        Get<QPushButton>("Button3")->click();  // the list emptied
        const QStringList before = State();
        std::unique_ptr<guitest::BoxAnswerer> box;
        FileDialogAnswer open(path, [&] {
            box = std::make_unique<guitest::BoxAnswerer>(kCheckCaption, form_.get());
        });
        CheckBoxAnswer answer(
            [](QDialog* dialog) { PressAccessKey(dialog, Qt::Key_D, "OpenButton"); });
        ChooseFromDatei("Protokollprfen1");
        QTRY_VERIFY(open.answered);
        QTRY_VERIFY(box != nullptr);
        QTRY_VERIFY(box->Seen().shown);
        QCOMPARE(box->Seen().icon, QMessageBox::Information);
        QCOMPARE(box->Seen().text,
                 QString::fromStdString(borvanto::CheckRecord(record.toStdString()).message));
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(State(), before);
    }

    // A long record pasted into the check's box: 100,000 values, pasted and
    // checked.
    void checkLongPastedRecord() {
        QStringList values;
        for (int i = 0; i < 100000; ++i)
            values << QString("0.1%1").arg(i % 1000, 3, 10, QChar('0'));
        ShowPage("TabSheet2");
        QGuiApplication::clipboard()->setText(values.join('\n'));
        Get<QLineEdit>("Edit11")->setFocus();
        QTest::keyClick(Get<QLineEdit>("Edit11"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form_->View().List().Count(), 100000);
        guitest::Click(Get("Button5"));
        const QString record = Record();
        QGuiApplication::clipboard()->setText(record);
        guitest::BoxAnswerer box(kCheckCaption, form_.get());
        int lines = 0;
        CheckBoxAnswer answer([&](QDialog* dialog) {
            auto* area = dialog->findChild<QPlainTextEdit*>("RecordText");
            QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
            lines = area->blockCount();
            guitest::Click(dialog->findChild<QPushButton*>("CheckButton"));
        });
        ChooseFromDatei("Protokollprfen1");
        QTRY_VERIFY(box.Seen().shown);
        QCOMPARE(lines, record.count('\n') + 1);
        QCOMPARE(box.Seen().icon, QMessageBox::Information);
    }

    // A record file dropped on the window, on a page or on a result box,
    // opens as by Ctrl+O; a file that is too large, or holds no record, is
    // said in a box and changes nothing.
    void droppedFile_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("file");    // "record", "large", "other"
        QTest::addColumn<QString>("starts");  // the box's text
        QTest::newRow("record on the mass page") << "TabSheet3"
                                                 << "record"
                                                 << "Protokoll BV-";
        QTest::newRow("record on a result box") << "Memo1"
                                                << "record"
                                                << "Protokoll BV-";
        QTest::newRow("record on the tabs") << "PageControl1"
                                            << "record"
                                            << "Protokoll BV-";
        QTest::newRow("larger than 64 MB")
            << "TabSheet1"
            << "large"
            << "Die Datei „%1“ kann nicht gelesen werden: Die Datei ist größer als 64 MB.";
        QTest::newRow("no record") << "TabSheet1"
                                   << "other"
                                   << "Der Text ist kein Protokoll";
    }
    void droppedFile() {
        QFETCH(QString, target);
        QFETCH(QString, file);
        QFETCH(QString, starts);
        Calculate("TabSheet3", {{"Edit12", "Soda"}}, {});
        const QString record = Record();
        const QStringList calculated = State();
        QVERIFY(CloseForm());
        handlers::ForgetRecords();
        QVERIFY(OpenForm(true));
        ShowPage("TabSheet1");
        const QStringList before = State();
        QTemporaryDir folder;
        const QString path = folder.filePath("Protokoll.txt");
        if (file == "record") WriteAll(path, record.toUtf8() + "\n");
        if (file == "other") WriteAll(path, "Messwerte\n0.1\n0.2\n");
        if (file == "large") {
            QFile large(path);
            QVERIFY(large.open(QIODevice::WriteOnly));
            QVERIFY(large.resize(qint64{64} * 1024 * 1024 + 1));
        }
        guitest::BoxAnswerer box(kOpenCaption, form_.get());
        DropFile(Get(target), path);
        QTRY_VERIFY(box.Seen().shown);
        const QString expected =
            starts.contains("%1") ? starts.arg(QDir::toNativeSeparators(path)) : starts;
        QVERIFY2(box.Seen().text.startsWith(expected), qPrintable(box.Seen().text));
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        if (file == "record") {
            QCOMPARE(box.Seen().icon, QMessageBox::Information);
            QCOMPARE(State(), calculated);
        } else {
            QCOMPARE(box.Seen().icon, QMessageBox::Critical);
            QCOMPARE(State(), before);
        }
    }

    // Where no printer is set up, "Drucken…" says so and offers the PDF
    // file: "Nein" (the default) does nothing more, "Ja" asks where, the
    // record's ID suggested, and writes the record there as printed. On
    // Linux, Qt's print dialog prints to a PDF file with no printer, so the
    // offer is made directly as Ctrl+P makes it under Windows.
    void noPrinterOffersPdf_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("Nein") << false;
        QTest::newRow("Ja") << true;
    }
    void noPrinterOffersPdf() {
        QFETCH(bool, yes);
        Calculate("TabSheet3", {}, {});
        const QString record = Record();
        const QString id = record.section('\n', 1, 1).section(": ", 1);
        QTemporaryDir folder;
        const QString path = folder.filePath("Ausdruck.pdf");
        FileDialogAnswer save(path);
        guitest::BoxAnswerer question("Protokoll drucken", form_.get(), [yes] {
            for (guitest::boxes::Box b : guitest::boxes::Open()) {
                if (guitest::boxes::Caption(b) == "Protokoll drucken") {
                    guitest::boxes::Press(b, yes ? QMessageBox::Yes : QMessageBox::No);
                }
            }
        });
#ifdef _WIN32
        QVERIFY2(!borvanto::platform::PrintDialogCanPrint(), "a printer is set up");
        TypeShortcut(Qt::Key_P);
#else
        QVERIFY(borvanto::platform::PrintDialogCanPrint());
        borvanto::platform::OfferRecordAsPdf(
            form_.get(), record,
            borvanto::platform::RecordFont(borvanto::form::Form1().properties.fixedFont),
            id + ".pdf");
#endif
        QTRY_VERIFY(question.Seen().shown);
        QCOMPARE(question.Seen().text, QString("Es ist kein Drucker eingerichtet.\n\nDas Protokoll "
                                               "stattdessen als PDF-Datei speichern?"));
        QCOMPARE(question.Seen().icon, QMessageBox::Question);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        if (!yes) {
            QTest::qWait(100);
            QVERIFY(!save.answered);
            QVERIFY(!QFile::exists(path));
            return;
        }
        QTRY_VERIFY(save.answered);
        QCOMPARE(save.caption, QString("Protokoll als PDF speichern"));
        QCOMPARE(save.suggested, id + ".pdf");
        QTRY_VERIFY(QFile::exists(path));
        QVERIFY(ReadAll(path).startsWith("%PDF-"));
    }

  private:
    QTemporaryDir settings_;
};

BORVANTO_GUI_TEST_MAIN(RecordFileTest)
#include "tst_recordfile.moc"
