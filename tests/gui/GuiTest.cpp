#include "GuiTest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryFile>
#include <QTextBlock>
#include <QTimer>
#include <cstdlib>

namespace guitest {

void UseOffscreenUnlessAsked() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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

QList<QMessageBox*> VisibleBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box != nullptr && box->isVisible()) boxes.append(box);
    }
    return boxes;
}

QMessageBox* FindBox(const QString& caption) {
    for (QMessageBox* box : VisibleBoxes()) {
        if (box->windowTitle() == caption) return box;
    }
    return nullptr;
}

struct BoxAnswerer::State {
    QString caption;
    QPointer<QWidget> mainWindow;
    std::function<void(QMessageBox*)> meanwhile;
    SeenBox seen;
    QList<QMessageBox*> already;  // boxes open before; not the one awaited
    int polls = 0;
    bool done = false;
};

namespace {

constexpr int kPollMs = 10;
constexpr int kMaxPolls = 500;

void Poll(std::shared_ptr<BoxAnswerer::State> s) {
    if (s->done) return;
    QMessageBox* box = nullptr;
    for (QMessageBox* candidate : VisibleBoxes()) {
        if (candidate->windowTitle() == s->caption && !s->already.contains(candidate)) {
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
        for (QMessageBox* other : VisibleBoxes()) {
            if (!s->already.contains(other)) {
                s->seen.unexpected.append(other->windowTitle() + ": " + other->text());
                other->reject();
            }
        }
        return;
    }
    s->done = true;
    s->seen.shown = true;
    s->seen.caption = box->windowTitle();
    s->seen.text = box->text();
    s->seen.icon = box->icon();
    s->seen.buttonCount = static_cast<int>(box->buttons().size());
    s->seen.applicationModal =
        QApplication::activeModalWidget() == box && box->windowModality() == Qt::ApplicationModal;
    s->seen.mainWindowEnabled =
        s->mainWindow && s->mainWindow->isEnabled() && !QApplication::activeModalWidget();
    QPointer<QMessageBox> guard(box);
    if (s->meanwhile) s->meanwhile(box);
    if (guard) QTest::mouseClick(guard->button(QMessageBox::Ok), Qt::LeftButton);
}

}  // namespace

BoxAnswerer::BoxAnswerer(QString caption, QWidget* mainWindow,
                         std::function<void(QMessageBox*)> meanwhile)
    : state_(std::make_shared<State>()) {
    state_->caption = std::move(caption);
    state_->mainWindow = mainWindow;
    state_->meanwhile = std::move(meanwhile);
    state_->already = VisibleBoxes();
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

}  // namespace guitest
