// The application object: owns the title that captions the error box, and is
// the one place where an error that escapes a handler ends up.
#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <utility>

namespace borvanto::platform {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    static QString Title();
    static void SetTitle(const QString& title);

    // Closing the main window ends the message loop, also while boxes
    // without an owner are still open (their loops end with it).
    void SetMainWindow(QWidget* window);

    // Runs one event handler. No exception may unwind through Qt's event
    // loop, so every error stops here: the floating-point state is reset, the
    // error box is shown, and the program goes on with the next user action.
    template <class Handler>
    static void Invoke(Handler&& handler) noexcept {
        try {
            std::forward<Handler>(handler)();
        } catch (...) {
            ReportError(std::current_exception());
        }
    }

    static void ReportError(std::exception_ptr error) noexcept;
};

}  // namespace borvanto::platform
