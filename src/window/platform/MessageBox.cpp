/*
 * Shows message boxes through QMessageBox: one without an owner, which waits in a local event
 * loop, and a yes/no question that runs modally over its owner.
 */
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
    // QDialog's exec() would make the box modal despite this setting, so it is shown with show()
    // and a local loop waits for its finished signal.
    box->setWindowModality(Qt::NonModal);
    KeepCaptionReadable(*box);
    QEventLoop loop;
    QObject::connect(box.get(), &QDialog::finished, &loop, &QEventLoop::quit);
    box->show();
    // Ends with the box, or when the application quits because the main
    // window was closed meanwhile.
    loop.exec();
}

bool AskYesNo(QWidget* owner, const QString& caption, const QString& text) {
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                    owner);
    box.setDefaultButton(QMessageBox::No);
    box.setWindowModality(Qt::WindowModal);
    KeepCaptionReadable(box);
    // Esc or closing the box counts as No, so only Yes gives true.
    return box.exec() == QMessageBox::Yes;
}

}  // namespace borvanto::platform
