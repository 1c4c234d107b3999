#include "GuiTest.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTimer>
#include <QWindow>
#include <cstdlib>

#include "Boxes.h"
#include "form/Unit1Handlers.h"

namespace guitest {

void UseOffscreenUnlessAsked() {
#ifdef _WIN32
    // The message boxes are the system's own, and the regional settings'
    // notices go to real windows: the tests need the windows platform.
    qputenv("QT_QPA_PLATFORM", "windows");
#else
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
}

void UseOffscreenScreen(int width, int height) {
    if (qgetenv("QT_QPA_PLATFORM") != "offscreen") return;
    // The platform reads its screens from a file; it lives as long as the test.
    static QTemporaryFile config(QDir::tempPath() + "/borvanto-screen-XXXXXX.json");
    if (!config.open()) qFatal("cannot write %s", qPrintable(config.fileName()));
    config.write(QString(R"({"screens":[{"name":"screen","x":0,"y":0,"width":%1,"height":%2}]})")
                     .arg(width)
                     .arg(height)
                     .toUtf8());
    config.flush();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
}

namespace {

QtMessageHandler gDefaultHandler = nullptr;

void FilterNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    gDefaultHandler(type, context, message);
}

}  // namespace

void QuietPlatformNotes() {
    gDefaultHandler = qInstallMessageHandler(FilterNotes);
}

void OnEveryPage() {
    QTest::addColumn<QString>("page");
    QTest::newRow("volume") << "TabSheet1";
    QTest::newRow("mass") << "TabSheet3";
    QTest::newRow("deviation") << "TabSheet2";
}

bool FormFixture::OpenForm(bool active) {
    borvanto::handlers::ListState() = {};
    form_ = std::make_unique<TForm1>();
    form_->show();
    // On an X server without a window manager, a window is made active by
    // asking the server, and only once it is mapped.
    if (!QTest::qWaitForWindowExposed(form_.get())) return false;
    if (!active) return true;
    form_->activateWindow();
    QApplication::setActiveWindow(form_.get());
    return QTest::qWaitForWindowActive(form_.get());
}

bool FormFixture::CloseForm() {
    form_.reset();
    return QTest::qWaitFor([] { return !AnyBoxOpen(); });
}

void FormFixture::ShowPage(const QString& page) const {
    form_->PageControl1->setCurrentWidget(Get(page));
}

bool AnyBoxOpen() {
    return !boxes::Open().isEmpty();
}

bool BoxOpen(const QString& caption) {
    for (boxes::Box box : boxes::Open()) {
        if (boxes::Caption(box) == caption) return true;
    }
    return false;
}

struct BoxAnswerer::State {
    QString caption;
    QPointer<QWidget> mainWindow;
    std::function<void()> meanwhile;
    SeenBox seen;
    QList<boxes::Box> already;  // boxes open before; not the one awaited
    int polls = 0;
    bool done = false;
};

namespace {

constexpr int kPollMs = 10;
constexpr int kMaxPolls = 500;

void Poll(std::shared_ptr<BoxAnswerer::State> s) {
    if (s->done) return;
    boxes::Box box = nullptr;
    for (boxes::Box candidate : boxes::Open()) {
        if (boxes::Caption(candidate) == s->caption && !s->already.contains(candidate)) {
            box = candidate;
        }
    }
    if (box == nullptr) {
        if (++s->polls < kMaxPolls) {
            QTimer::singleShot(kPollMs, [s] { Poll(s); });
            return;
        }
        // Never came: close whatever box stands in its way, so that the test
        // fails instead of waiting for ever.
        s->done = true;
        for (boxes::Box other : boxes::Open()) {
            if (!s->already.contains(other)) {
                SeenBox unexpected;
                boxes::Read(other, s->mainWindow, unexpected);
                s->seen.unexpected.append(boxes::Caption(other) + ": " + unexpected.text);
                boxes::PressOk(other);
            }
        }
        return;
    }
    s->done = true;
    s->seen.shown = true;
    s->seen.caption = boxes::Caption(box);
    boxes::Read(box, s->mainWindow, s->seen);
    if (s->meanwhile) s->meanwhile();
    if (boxes::StillOpen(box)) boxes::PressOk(box);
}

}  // namespace

BoxAnswerer::BoxAnswerer(QString caption, QWidget* mainWindow, std::function<void()> meanwhile)
    : state_(std::make_shared<State>()) {
    state_->caption = std::move(caption);
    state_->mainWindow = mainWindow;
    state_->meanwhile = std::move(meanwhile);
    state_->already = boxes::Open();
    auto s = state_;
    QTimer::singleShot(0, [s] { Poll(s); });
}

// Stops polling once the test has moved on.
BoxAnswerer::~BoxAnswerer() {
    state_->done = true;
}

const SeenBox& BoxAnswerer::Seen() const {
    return state_->seen;
}

QStringList Lines(const QPlainTextEdit* memo) {
    QStringList lines;
    for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) {
        lines.append(b.text());
    }
    if (lines.size() == 1 && lines.front().isEmpty()) lines.clear();
    return lines;
}

void Type(QLineEdit* field, const QString& text) {
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
}

void Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

void ClickAsWindowSystem(QWidget* window, QPoint point) {
#ifdef _WIN32
    // The system's input queue: a disabled window never sees the click.
    const QPoint screen = window->mapToGlobal(point) * window->devicePixelRatioF();
    SetCursorPos(screen.x(), screen.y());
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_MOUSE;
    input[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    input[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, input, sizeof(INPUT));
    QTest::qWait(100);
#else
    // Qt's own window-system interface, where a modal widget blocks input.
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, point);
#endif
}

void DropText(QWidget* field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF at(field->width() - 4, field->height() / 2);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &enter);
    QVERIFY2(enter.isAccepted(), "the field refuses the drag");
    QDragMoveEvent move(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &move);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(field, &drop);
    QVERIFY2(drop.isAccepted(), "the field refuses the drop");
}

}  // namespace guitest
