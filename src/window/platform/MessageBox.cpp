#include "window/platform/MessageBox.h"

#include <QEventLoop>
#include <QMessageBox>
#include <memory>

#include "window/platform/BoxCaption.h"

namespace borvanto::platform {

namespace {

QMessageBox::Icon QtIcon(BoxIcon icon) {
    return icon == BoxIcon::Stop ? QMessageBox::Critical : QMessageBox::Information;
}

}  // namespace

void ShowOwnerlessBox(const QString& caption, const QString& text, BoxIcon icon) {
    auto box = std::make_unique<QMessageBox>(QtIcon(icon), caption, text, QMessageBox::Ok);
    box->setWindowModality(Qt::NonModal);
    KeepCaptionReadable(*box);
    QEventLoop loop;
    QObject::connect(box.get(), &QDialog::finished, &loop, &QEventLoop::quit);
    box->show();
    // Ends with the box, or when the application quits because the main
    // window was closed meanwhile.
    loop.exec();
}

}  // namespace borvanto::platform
