#include "window/platform/SaveFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace borvanto::platform {

namespace {

// The folder the dialog opens in: where the user saved last in this run.
QString& LastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

std::optional<SaveFailure> WriteFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return SaveFailure{QDir::toNativeSeparators(path).toStdString(),
                           file.errorString().toStdString()};
    }
    return std::nullopt;
}

std::optional<SaveFailure> SaveWithDialog(QWidget* parent, const QString& caption,
                                          const QString& suggestedName, const QByteArray& bytes) {
    if (LastFolder().isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        LastFolder() = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    QFileDialog dialog(parent, caption, LastFolder(),
                       QStringLiteral("CSV-Dateien (*.csv);;Alle Dateien (*)"));
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    LastFolder() = QFileInfo(path).absolutePath();
    return WriteFileWhole(path, bytes);
}

}  // namespace borvanto::platform
