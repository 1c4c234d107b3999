// The application object: the one place where an error that escapes a
// handler ends up.
#pragma once

#include <QApplication>
#include <QString>
#include <string>
#include <utility>

#include "form/RunHandler.h"

namespace borvanto::platform {

class Application : public QApplication {
  public:
    Application(int& argc, char** argv);

    // Closing the main window ends the message loop, also while boxes
    // without an owner are still open (their loops end with it).
    void SetMainWindow(QWidget* window);

    // Runs one event handler as every front end does (RunHandler): no
    // exception may unwind through Qt's event loop, so an error ends in the
    // error box.
    template <class Handler>
    static void Invoke(Handler&& handler) noexcept {
        RunHandler(std::forward<Handler>(handler), ShowErrorBoxText);
    }

  private:
    static void ShowErrorBoxText(const std::string& text);
};

}  // namespace borvanto::platform
