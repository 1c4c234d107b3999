#include "window/Program.h"

#include <QIcon>

#include "window/platform/Application.h"
#include "window/platform/QtTranslations.h"

namespace borvanto {

void SetUpApplication(platform::Application& application) {
    // The error box's title (kApplicationTitle) is not Qt's application
    // display name: Qt would append that to every window caption.
    application.setApplicationName("borvanto");
    application.setDesktopFileName("example.qarvel.borvanto");
    application.setWindowIcon(QIcon(":/borvanto/borvanto.png"));
    // The program speaks German, so do Qt's own menus and buttons.
    platform::LoadQtTranslations(&application, QStringLiteral("de"));
}

}  // namespace borvanto
