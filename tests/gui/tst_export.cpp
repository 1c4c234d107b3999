// "Werte exportieren…" in the window, and the access keys of the list's
// context menu. The menu is opened by Shift+F10 and its entries picked by
// their letters, the save dialog answered as a user answers it; the files
// written, with the values each must hold, stay in a directory that
// calc_reads_csv.py then opens in LibreOffice Calc.
#include <QAbstractButton>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "GuiTest.h"
#include "numbers/DecimalPoint.h"
#include "window/platform/ListBox.h"

class ExportTest : public QObject, guitest::FormFixture {
    Q_OBJECT

    QLineEdit* Field() const { return Get<QLineEdit>("Edit11"); }
    borvanto::platform::ListBox* List() const {
        return static_cast<borvanto::platform::ListBox*>(Get("ListBox1"));
    }

    void Enter(const QString& text) {
        guitest::Type(Field(), text);
        QTest::keyClick(Field(), Qt::Key_Return);
    }

    // The list's menu by Shift+F10, as a keyboard user opens it.
    QMenu* OpenMenu() {
        List()->setFocus();
        QTest::keyClick(List(), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu == nullptr || menu->objectName() != "ListBoxMenu") return nullptr;
        return menu;
    }

    // Where the files for LibreOffice go; the test suite keeps them for the
    // check that follows.
    static QDir CsvDirectory() {
        const QString named = qEnvironmentVariable("BORVANTO_EXPORT_CSV_DIR", "export-csv");
        QDir().mkpath(named);
        return QDir(QDir(named).absolutePath());
    }

#ifndef _WIN32
    // Answers the save dialog, once it is open, as a user does: another file
    // name in place of the one suggested, then Enter. Notes what was
    // suggested. The name is set whole: typed key by key, the dialog's
    // completer would read every folder along the path.
    struct DialogAnswer {
        bool answered = false;
        QString suggested;
        QString caption;
    };
    static void AnswerSaveDialog(DialogAnswer& answer, const QString& path, QTimer& poll) {
        poll.setInterval(10);
        // Until the dialog has gone: a Return the dialog takes while it is
        // still filling in its folder is lost, and pressed again.
        QObject::connect(&poll, &QTimer::timeout, [&answer, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            if (name == nullptr) {
                dialog->reject();
                return;
            }
            if (!answer.answered) {
                answer.answered = true;
                answer.caption = dialog->windowTitle();
                answer.suggested = name->text();
            }
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        poll.start();
    }
#endif

  private slots:
    void initTestCase() {
        guitest::QuietPlatformNotes();
        // Qt's save dialog keeps its folders in the user's settings; the
        // test's own keep the user's dialog, and the next test, clear of them.
        QVERIFY(settings_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
    }
    void init() {
        QVERIFY(OpenForm(true));
    }
    void cleanup() {
        borvanto::TakeRegionalDecimalSymbol('.');
        QVERIFY(CloseForm());
    }

    // Each entry underlines its own letter, and the letter runs it.
    void accessKeysRunTheirEntries_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("clipboard");  // afterwards
        QTest::addColumn<QStringList>("items");  // afterwards
        const QStringList before{"3", "4.5"};
        QTest::newRow("W: Wert kopieren") << int(Qt::Key_W) << "copyValue"
                                          << "&Wert kopieren"
                                          << "4.5" << before;
        QTest::newRow("A: Alle Werte kopieren") << int(Qt::Key_A) << "copyAllValues"
                                                << "&Alle Werte kopieren"
                                                << "3\n4.5\n"
                                                << before;
        QTest::newRow("E: Einfügen") << int(Qt::Key_E) << "paste"
                                     << "&Einfügen"
                                     << "7\n8" << QStringList{"3", "4.5", "7", "8"};
    }
    void accessKeysRunTheirEntries() {
        QFETCH(int, key);
        QFETCH(QString, command);
        QFETCH(QString, caption);
        QFETCH(QString, clipboard);
        QFETCH(QStringList, items);
        Enter("3");
        Enter("4.5");
        List()->Select(1);
        QGuiApplication::clipboard()->setText("7\n8");
        QMenu* menu = OpenMenu();
        QVERIFY2(menu != nullptr, "no context menu");
        QCOMPARE(menu->findChild<QAction*>(command)->text(), caption);
        QTest::keyClick(menu, static_cast<Qt::Key>(key));
        QTRY_VERIFY(!menu->isVisible());
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QStringList shown;
        for (const QString& item : List()->Items()) shown << item;
        QCOMPARE(shown, items);
    }

    // The menu's letters are distinct, and "Werte exportieren…" comes after
    // "Alle Werte kopieren".
    void menuOrderAndDistinctLetters() {
        Enter("1");
        QMenu* menu = OpenMenu();
        QVERIFY2(menu != nullptr, "no context menu");
        QStringList captions;
        QSet<QChar> letters;
        for (QAction* action : menu->actions()) {
            captions << action->text();
            const auto at = action->text().indexOf('&');
            QVERIFY2(at >= 0, qPrintable(action->text() + " has no access key"));
            letters.insert(action->text().at(at + 1).toLower());
        }
        menu->close();
        QCOMPARE(captions, (QStringList{"&Wert kopieren", "&Alle Werte kopieren",
                                        "Werte e&xportieren…", "&Einfügen"}));
        QCOMPARE(letters.size(), captions.size());
    }

    // Off while the list is empty: its letter opens no dialog, and the menu
    // stays open, as for any entry that is off.
    void exportIsOffWhileTheListIsEmpty() {
        QMenu* menu = OpenMenu();
        QVERIFY2(menu != nullptr, "no context menu");
        QVERIFY(!menu->findChild<QAction*>("exportValues")->isEnabled());
        QTest::keyClick(menu, Qt::Key_X);
        QTest::qWait(50);
        QVERIFY(QApplication::activeModalWidget() == nullptr);
        menu->close();
    }

#ifndef _WIN32
    // X runs "Werte exportieren…": the save dialog suggests "Messwerte.csv",
    // and the file chosen holds the values in the regional convention.
    // (On Windows the dialog is the system's own, which no test can drive.)
    void exportWritesTheChosenFile_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<char>("symbol");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QByteArray>("csv");
        const QStringList values{"0.0160377", "3", "4.5", "1E-3", "2.5e3", "9.43E-5", "  7"};
        QTest::newRow("de-DE") << "de-DE" << ',' << values
                               << QByteArray(
                                      "\"0,0160377\"\r\n\"3\"\r\n\"4,5\"\r\n\"1E-3\"\r\n"
                                      "\"2,5e3\"\r\n\"9,43E-5\"\r\n\"7\"\r\n");
        QTest::newRow("en-US") << "en-US" << '.' << QStringList{"0.0160377", "1E-3", "4.5"}
                               << QByteArray("\"0.0160377\"\r\n\"1E-3\"\r\n\"4.5\"\r\n");
    }
    void exportWritesTheChosenFile() {
        QFETCH(QString, locale);
        QFETCH(char, symbol);
        QFETCH(QStringList, values);
        QFETCH(QByteArray, csv);
        borvanto::TakeRegionalDecimalSymbol(symbol);
        // Results written with a point since a volume calculation: the file
        // keeps the regional symbol all the same.
        guitest::Click(Get("Button1"));
        QCOMPARE(borvanto::DecimalPoint(), '.');
        ShowPage("TabSheet2");
        for (const QString& v : values) Enter(v);
        const QDir directory = CsvDirectory();
        const QString path = directory.filePath("Messwerte-" + locale + ".csv");
        QFile::remove(path);
        DialogAnswer answer;
        QTimer poll;
        AnswerSaveDialog(answer, path, poll);
        QMenu* menu = OpenMenu();
        QVERIFY2(menu != nullptr, "no context menu");
        QTest::keyClick(menu, Qt::Key_X);
        QTRY_VERIFY(answer.answered);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(answer.caption, QString("Werte exportieren"));
        QCOMPARE(answer.suggested, QString("Messwerte.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), csv);
        QCOMPARE(List()->Count(), values.size());
        QFile expected(directory.filePath("Messwerte-" + locale + ".expected"));
        QVERIFY(expected.open(QIODevice::WriteOnly | QIODevice::Truncate));
        expected.write((QStringList{locale} + values).join('\n').toUtf8() + '\n');
    }

    // A file that cannot be written is said in a box, with the system's
    // reason; the list keeps every value, and a second try can succeed.
    void aFailedWriteIsSaidInABox() {
        Enter("3");
        Enter("4.5");
        List()->Select(0);
        // A file where the folder of the path is a file: nothing can be made there.
        QTemporaryDir temporary;
        QFile notAFolder(temporary.filePath("Messwerte"));
        QVERIFY(notAFolder.open(QIODevice::WriteOnly));
        notAFolder.close();
        const QString path = notAFolder.fileName() + "/Messwerte.csv";
        DialogAnswer answer;
        QTimer poll;
        AnswerSaveDialog(answer, path, poll);
        // The box, read and closed with its OK button once it shows.
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QTimer boxPoll;
        boxPoll.setInterval(10);
        QObject::connect(&boxPoll, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* shown = qobject_cast<QMessageBox*>(w);
                if (shown == nullptr || !shown->isVisible() ||
                    shown->windowTitle() != "Werte exportieren")
                    continue;
                boxPoll.stop();
                text = shown->text();
                icon = shown->icon();
                QTest::mouseClick(shown->button(QMessageBox::Ok), Qt::LeftButton);
            }
        });
        boxPoll.start();
        QMenu* menu = OpenMenu();
        QVERIFY2(menu != nullptr, "no context menu");
        QTest::keyClick(menu, Qt::Key_X);
        QTRY_VERIFY(answer.answered);
        QTRY_VERIFY(!text.isEmpty());
        QVERIFY2(text.startsWith("Die Datei „" + path + "“ konnte nicht geschrieben werden:\n"),
                 qPrintable(text));
        QVERIFY(text.endsWith("\n\nDie Werte stehen weiter in der Liste."));
        QCOMPARE(icon, QMessageBox::Critical);
        QCOMPARE(List()->Count(), 2);
        QCOMPARE(List()->Selected(), 0);

        poll.stop();
        QTemporaryDir elsewhere;
        DialogAnswer again;
        QTimer poll2;
        AnswerSaveDialog(again, elsewhere.filePath("Messwerte.csv"), poll2);
        menu = OpenMenu();
        QVERIFY2(menu != nullptr, "no context menu");
        QTest::keyClick(menu, Qt::Key_X);
        QTRY_VERIFY(again.answered);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QFile file(elsewhere.filePath("Messwerte.csv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\"3\"\r\n\"4.5\"\r\n"));
    }

    // Cancelling the dialog writes nothing and shows nothing.
    void cancellingWritesNothing() {
        Enter("3");
        bool cancelled = false;
        QTimer poll;
        poll.setInterval(10);
        // Its Cancel button, clicked until the dialog has gone (a click while
        // it still fills in its folder may be lost).
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) return;
            auto* buttons = dialog->findChild<QDialogButtonBox*>();
            if (buttons == nullptr || buttons->button(QDialogButtonBox::Cancel) == nullptr) {
                dialog->reject();
                return;
            }
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
            cancelled = true;
        });
        poll.start();
        QMenu* menu = OpenMenu();
        QVERIFY2(menu != nullptr, "no context menu");
        QTest::keyClick(menu, Qt::Key_X);
        QTRY_VERIFY(cancelled);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(!guitest::AnyBoxOpen());
        QCOMPARE(List()->Count(), 1);
    }
#endif

  private:
    QTemporaryDir settings_;
};

BORVANTO_GUI_TEST_MAIN(ExportTest)
#include "tst_export.moc"
