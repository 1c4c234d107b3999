#include "window/platform/ErrorBox.h"

#include <QMessageBox>

#include "window/platform/Application.h"
#include "window/platform/BoxCaption.h"

namespace borvanto::platform {

void ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, Application::Title(), text, QMessageBox::Ok);
    box.setObjectName("ErrorBox");
    box.setWindowModality(Qt::ApplicationModal);
    KeepCaptionReadable(box);
    box.exec();
}

}  // namespace borvanto::platform
