/*
 * Reads a file whole into an OpenedFile, which ends up with either its text or the reason it was
 * refused, and with its name in both cases. The dialog part picks the path and hands it to the
 * same reading code.
 */
#include "window/platform/OpenFile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "window/platform/SaveFile.h"

namespace borvanto::platform {

OpenedFile ReadTextFile(const QString& path) {
    OpenedFile opened;
    opened.name = QDir::toNativeSeparators(path).toStdString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        opened.reason = file.errorString().toStdString();
        return opened;
    }
    if (file.size() > static_cast<qint64>(kRecordFileLimit)) {
        opened.reason = kRecordFileTooLarge;
        return opened;
    }
    // A file that grows while it is read stops past the limit, refused too.
    const QByteArray bytes = file.read(static_cast<qint64>(kRecordFileLimit) + 1);
    // The extra byte requested tells the cases apart: a file of exactly kRecordFileLimit bytes
    // passes, one byte more is refused.
    if (bytes.size() > static_cast<qsizetype>(kRecordFileLimit)) {
        opened.reason = kRecordFileTooLarge;
    } else if (file.error() != QFileDevice::NoError) {
        // A read that failed midway is reported by its reason; the bytes read so far are dropped.
        opened.reason = file.errorString().toStdString();
    } else {
        opened.text = bytes.toStdString();
    }
    return opened;
}

std::optional<OpenedFile> OpenWithDialog(QWidget* parent, const QString& caption) {
    QFileDialog dialog(parent, caption, DialogFolder(), FileKinds(QStringLiteral("txt")));
    dialog.setObjectName(QStringLiteral("OpenFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    // Remembered before reading, so a refused file moves the folder too.
    RememberDialogFolder(path);
    return ReadTextFile(path);
}

}  // namespace borvanto::platform
