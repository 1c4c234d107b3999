// Saving a text as a file on the desktop: the system's save dialog (Qt's own
// on Linux, the native one on Windows) asks where, and the file is written
// whole or not at all.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "form/FormView.h"

class QWidget;

namespace borvanto::platform {

// The dialog over `parent`, the name suggested in the folder last saved to
// or opened from in this run (at first the documents folder, or the home
// folder where there is none), the files of the suggested name's kind
// offered (records, CSV or PDF files) beside all files. The path chosen, or
// nothing when the user cancelled.
std::optional<QString> AskSavePath(QWidget* parent, const QString& caption,
                                   const QString& suggestedName);

// The path asked as above and the bytes written there. Nothing when the
// file was written or the user cancelled; otherwise the file and the
// system's reason.
std::optional<SaveFailure> SaveWithDialog(QWidget* parent, const QString& caption,
                                          const QString& suggestedName, const QByteArray& bytes);

// Writes the bytes to the file through a temporary one beside it, so that a
// failed write leaves a file already there as it was.
std::optional<SaveFailure> WriteFileWhole(const QString& path, const QByteArray& bytes);

// The file dialogs' folder: where the user last saved or opened a file in
// this run, at first the documents folder (the home folder where there is
// none); and the folder of a file just chosen, remembered.
QString DialogFolder();
void RememberDialogFolder(const QString& chosenFile);

// A file dialog's choice of kinds for files named with that suffix ("txt":
// "Protokolle (*.txt)"), all files last.
QString FileKinds(const QString& suffix);

}  // namespace borvanto::platform
