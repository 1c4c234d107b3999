#include "Program.h"

#include <QIcon>

#include "platform/Application.h"

namespace borvanto {

void SetUpApplication(platform::Application& application) {
    platform::Application::SetTitle(QString::fromUtf8(kApplicationTitle));
    // The title is not Qt's application display name: Qt would append that
    // to every window caption.
    application.setApplicationName("borvanto");
    application.setDesktopFileName("example.qarvel.borvanto");
    application.setWindowIcon(QIcon(":/borvanto/borvanto.png"));
}

}  // namespace borvanto
