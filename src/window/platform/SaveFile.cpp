/*
 * Asks for a path with a file dialog, then writes the bytes to a temporary file that takes the
 * target's place on commit. The dialogs share one folder held for the life of the process; a
 * chosen path replaces it before the write begins, so a failed save moves it too. Success and
 * cancelling both come back as nothing.
 */
#include "window/platform/SaveFile.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace borvanto::platform {

namespace {

// Empty until a dialog first needs it; the reference lets both functions below write to the one
// static.
QString& LastFolder() {
    static QString folder;
    return folder;
}

}  // namespace

QString DialogFolder() {
    if (LastFolder().isEmpty()) {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The location may name a folder that does not exist, hence the look on disk; the result
        // is kept for later calls.
        LastFolder() = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    }
    return LastFolder();
}

void RememberDialogFolder(const QString& chosenFile) {
    LastFolder() = QFileInfo(chosenFile).absolutePath();
}

QString FileKinds(const QString& suffix) {
    const QString all = QStringLiteral("Alle Dateien (*)");
    if (suffix == QLatin1String("txt")) return QStringLiteral("Protokolle (*.txt);;") + all;
    if (suffix == QLatin1String("csv")) return QStringLiteral("CSV-Dateien (*.csv);;") + all;
    if (suffix == QLatin1String("pdf")) return QStringLiteral("PDF-Dateien (*.pdf);;") + all;
    return all;
}

std::optional<SaveFailure> WriteFileWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // commit() is reached only after a full write; when a step before it fails, the temporary file
    // is discarded with `file`.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        return SaveFailure{QDir::toNativeSeparators(path).toStdString(),
                           file.errorString().toStdString()};
    }
    return std::nullopt;
}

std::optional<QString> AskSavePath(QWidget* parent, const QString& caption,
                                   const QString& suggestedName) {
    const QString suffix = QFileInfo(suggestedName).suffix();
    QFileDialog dialog(parent, caption, DialogFolder(), FileKinds(suffix));
    dialog.setObjectName(QStringLiteral("SaveFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Completes a name typed without an ending: "messung" becomes "messung.txt" when the suggested
    // name ended in .txt.
    if (!suffix.isEmpty()) dialog.setDefaultSuffix(suffix);
    dialog.selectFile(suggestedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    const QString path = dialog.selectedFiles().constFirst();
    RememberDialogFolder(path);
    return path;
}

std::optional<SaveFailure> SaveWithDialog(QWidget* parent, const QString& caption,
                                          const QString& suggestedName, const QByteArray& bytes) {
    const std::optional<QString> path = AskSavePath(parent, caption, suggestedName);
    if (!path) return std::nullopt;
    return WriteFileWhole(*path, bytes);
}

}  // namespace borvanto::platform
