#include "window/platform/Application.h"

#ifdef _WIN32
#include <windows.h>
#endif

#include <QEvent>
#include <QStyleFactory>
#include <QWidget>
#include <clocale>

#include "window/platform/ErrorBox.h"
#include "window/platform/Fonts.h"
#include "window/platform/GroupBoxStyle.h"
#include "window/platform/LocaleChange.h"

namespace borvanto::platform {

namespace {

class MainWindowCloseFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) {
            QCoreApplication::quit();
#ifdef _WIN32
            // The system's message boxes run loops of their own, which end
            // only on the thread's quit message; an open box then closes.
            PostQuitMessage(0);
#endif
        }
        return false;
    }
};

}  // namespace

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {
    // QApplication adopts the user's locale for the C library; numbers are
    // read and written by our own rules, so keep the C library neutral.
    std::setlocale(LC_NUMERIC, "C");
    WatchLocaleChanges(this);
#ifdef _WIN32
    // Windows' own style gives a button's caption less room than the design
    // does and cuts "Alles löschen" at both ends; Qt's Fusion style, the one
    // Linux desktops get as well, keeps every caption whole.
    setStyle(new GroupBoxStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
#else
    setStyle(new GroupBoxStyle);  // wraps the desktop's style
#endif
    UseNamedFaces();
}

void Application::SetMainWindow(QWidget* window) {
    window->installEventFilter(new MainWindowCloseFilter(window));
}

void Application::ShowErrorBoxText(const std::string& text) {
    ShowErrorBox(QString::fromStdString(text));
}

}  // namespace borvanto::platform
