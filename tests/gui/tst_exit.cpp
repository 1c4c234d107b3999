// How the program ends, watched from outside in child processes: Datei >
// Beenden ends it at once with exit code 0, closing the window ends it with
// exit code 0 after a normal shutdown, and without a display it says so.
//
// The real program is driven over Qt's VNC platform, the one platform that
// takes keyboard input from another process (on Windows, through the
// system's input queue). Shutdown work is observed in this test binary run
// as a child ("--child <how>") around the same window.
#ifdef _WIN32
#include <windows.h>
#endif

#include <QAction>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtEndian>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <utility>
#include <vector>

#include "GuiTest.h"
#include "window/Unit1.h"

namespace {

// The smallest RFB (VNC) client that can type: protocol 3.3, no security.
class VncKeyboard {
  public:
    bool Connect(quint16 port) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            socket_.connectToHost(QHostAddress::LocalHost, port);
            if (socket_.waitForConnected(200)) break;
            socket_.abort();
            QTest::qWait(100);
        }
        if (socket_.state() != QAbstractSocket::ConnectedState) return false;
        if (!Read(12).startsWith("RFB ")) return false;
        socket_.write("RFB 003.003\n");
        socket_.flush();
        if (qFromBigEndian<quint32>(Read(4).constData()) != 1) return false;  // no security
        socket_.write("\x01", 1);                                             // shared session
        socket_.flush();
        const QByteArray init = Read(24);
        if (init.size() != 24) return false;
        return Read(qFromBigEndian<quint32>(init.constData() + 20)).size() > 0;
    }

    void Key(quint32 keysym, bool down) {
        char message[8] = {4, static_cast<char>(down ? 1 : 0), 0, 0};
        qToBigEndian(keysym, message + 4);
        socket_.write(message, sizeof message);
        socket_.flush();
    }
    void Press(quint32 keysym) {
        Key(keysym, true);
        Key(keysym, false);
    }

  private:
    QByteArray Read(qint64 size) {
        QByteArray data;
        while (data.size() < size) {
            if (socket_.bytesAvailable() == 0 && !socket_.waitForReadyRead(5000)) break;
            data += socket_.read(size - data.size());
        }
        return data;
    }
    QTcpSocket socket_;
};

constexpr quint32 kAltL = 0xffe9;
constexpr quint32 kEscape = 0xff1b;

#ifdef _WIN32
// The visible main window of the process, once it has one.
HWND MainWindowOf(qint64 processId) {
    struct Search {
        DWORD processId;
        HWND found;
    } search{static_cast<DWORD>(processId), nullptr};
    EnumWindows(
        [](HWND hwnd, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(hwnd, &owner);
            wchar_t title[64] = {};
            GetWindowTextW(hwnd, title, 64);
            if (owner != s->processId || !IsWindowVisible(hwnd) ||
                std::wcscmp(title, L"Qarvel BorVanto") != 0) {
                return TRUE;
            }
            s->found = hwnd;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Key presses as the keyboard makes them, to the window in the foreground.
void Keys(std::initializer_list<std::pair<WORD, bool>> keys) {
    std::vector<INPUT> input;
    for (const auto& [key, down] : keys) {
        INPUT i = {};
        i.type = INPUT_KEYBOARD;
        i.ki.wVk = key;
        i.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
        input.push_back(i);
    }
    SendInput(static_cast<UINT>(input.size()), input.data(), sizeof(INPUT));
}
#else
// The VNC platform that the real program is typed at over needs a port.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}
#endif

// Child: the program's window, ended the way `how` says. Shutdown work
// reports itself on stdout: Qt's aboutToQuit, and the C library's exit
// handlers.
int RunChild(int argc, char** argv, const char* how) {
    std::atexit([] { std::puts("exit handlers ran"); });
    borvanto::platform::Application application(argc, argv);
    borvanto::SetUpApplication(application);
    QObject::connect(&application, &QCoreApplication::aboutToQuit,
                     [] { std::puts("aboutToQuit"); });
    TForm1 form;
    application.SetMainWindow(&form);
    form.show();
    std::fflush(stdout);
    if (std::strcmp(how, "beenden") == 0) {
        QTimer::singleShot(0, [&] { form.findChild<QAction*>("Beenden1")->trigger(); });
    } else if (std::strcmp(how, "close") == 0) {
        QTimer::singleShot(0, [&] { form.close(); });
    } else if (std::strcmp(how, "close-with-box") == 0) {
        // The About box is open, its handler waiting, when the window closes.
        QTimer::singleShot(0, [&] { form.findChild<QAction*>("Infober1")->trigger(); });
        QTimer::singleShot(200, [&] { form.close(); });
    }
    return application.exec();
}

}  // namespace

class ExitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
#if defined(BORVANTO_UNDER_EMULATOR) && !defined(_WIN32)
        // qemu's user-mode emulator refuses the clone call with which Qt
        // starts a child process (CLONE_VM | CLONE_VFORK | CLONE_PIDFD gives
        // EINVAL), so no child can be watched from an emulated test.
        QSKIP("child processes cannot be started under qemu-user");
#endif
        guitest::QuietPlatformNotes();
    }

    void endings_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("shutdown");
        QTest::newRow("Datei > Beenden") << "beenden" << false;
        QTest::newRow("closing the window") << "close" << true;
        QTest::newRow("closing with the About box open") << "close-with-box" << true;
    }
    void endings() {
        QFETCH(QString, how);
        QFETCH(bool, shutdown);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--child", how});
        QVERIFY(child.waitForFinished(30000));
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(out.contains("aboutToQuit"), shutdown);
        QCOMPARE(out.contains("exit handlers ran"), shutdown);
    }

#ifdef _WIN32
    // The real program, typed at: Alt+D opens "Datei", B is "Beenden".
    void realProgramBeenden() {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove("QT_QPA_PLATFORM");
        program.setProcessEnvironment(env);
        program.start(BORVANTO_PROGRAM, {});
        QVERIFY(program.waitForStarted());
        // Keys reach the window once it is in the foreground; until then they
        // are lost and harmless, so type again.
        for (int attempt = 0; attempt < 40 && program.state() == QProcess::Running; ++attempt) {
            HWND window = MainWindowOf(program.processId());
            if (window != nullptr) {
                SetForegroundWindow(window);
                Keys({{VK_ESCAPE, true}, { VK_ESCAPE, false }});
                Keys({{VK_MENU, true}, {'D', true}, {'D', false}, { VK_MENU, false }});
                program.waitForFinished(200);  // the menu opens
                Keys({{'B', true}, { 'B', false }});
            }
            program.waitForFinished(500);
        }
        QCOMPARE(program.state(), QProcess::NotRunning);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
#else
    // The real program, typed at over VNC: Alt+D opens "Datei", B is "Beenden".
    void realProgramBeenden() {
        const quint16 port = FreePort();
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", QString("vnc:size=800x600:port=%1").arg(port));
        program.setProcessEnvironment(env);
        program.start(BORVANTO_PROGRAM, {});
        QVERIFY(program.waitForStarted());
        VncKeyboard keyboard;
        QVERIFY(keyboard.Connect(port));
        QCOMPARE(program.state(), QProcess::Running);
        // Keys reach the window once it is active; until then they are lost
        // and harmless, so type again.
        for (int attempt = 0; attempt < 20 && program.state() == QProcess::Running; ++attempt) {
            keyboard.Press(kEscape);  // closes a menu left open by an earlier attempt
            keyboard.Key(kAltL, true);
            keyboard.Press('d');
            keyboard.Key(kAltL, false);
            program.waitForFinished(200);  // the menu opens
            keyboard.Press('b');
            program.waitForFinished(500);
        }
        QCOMPARE(program.state(), QProcess::NotRunning);
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
#endif

    void realProgramStartsAndShowsItsWindow() {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("BORVANTO_BENCH_QUIT_AFTER_SHOW", "1");
        program.setProcessEnvironment(env);
        program.start(BORVANTO_PROGRAM, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitCode(), 0);
        QVERIFY(program.readAllStandardOutput().startsWith("first-shown "));
    }

    void withoutDisplayOneLineAndAHint() {
#ifdef _WIN32
        QSKIP("Windows always has its desktop");
#endif
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) env.remove(name);
        program.setProcessEnvironment(env);
        program.start(BORVANTO_PROGRAM, {});
        QVERIFY(program.waitForFinished(30000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY(program.exitCode() != 0);
        const QString err = QString::fromUtf8(program.readAllStandardError());
        QCOMPARE(err.count('\n'), 1);
        QVERIFY(err.contains("Kein Bildschirm gefunden"));
        QVERIFY(err.contains("xvfb-run -a "));
        QVERIFY(program.readAllStandardOutput().isEmpty());
    }
};

int main(int argc, char** argv) {
    if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argc, argv, argv[2]);
    guitest::UseOffscreenUnlessAsked();
    borvanto::platform::Application application(argc, argv);
    borvanto::SetUpApplication(application);
    ExitTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_exit.moc"
