#include "platform/ErrorBox.h"

#include <QMessageBox>

#include "platform/Application.h"

namespace borvanto::platform {

void ShowErrorBox(const QString& text) {
    QMessageBox box(QMessageBox::Critical, Application::Title(), text, QMessageBox::Ok);
    box.setObjectName("ErrorBox");
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace borvanto::platform
