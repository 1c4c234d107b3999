/*
 * Builds a message box on the stack and runs it in a nested event loop until the user closes it.
 */
#include "window/platform/ErrorBox.h"

#include <QMessageBox>

#include "form/ApplicationTitle.h"
#include "window/platform/BoxCaption.h"
#include "window/platform/QtText.h"

namespace borvanto::platform {

void ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, ToQString(kApplicationTitle), text, QMessageBox::Ok);
    box.setObjectName("ErrorBox");
    box.setWindowModality(Qt::ApplicationModal);
    // Has to come before exec(), which returns only once the box is closed.
    KeepCaptionReadable(box);
    box.exec();
}

}  // namespace borvanto::platform
