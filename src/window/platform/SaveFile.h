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
// in this run (at first the documents folder, or the home folder where
// there is none), CSV files offered. Nothing
// when the file was written or the user cancelled; otherwise the file and
// the system's reason.
std::optional<SaveFailure> SaveWithDialog(QWidget* parent, const QString& caption,
                                          const QString& suggestedName, const QByteArray& bytes);

// Writes the bytes to the file through a temporary one beside it, so that a
// failed write leaves a file already there as it was.
std::optional<SaveFailure> WriteFileWhole(const QString& path, const QByteArray& bytes);

}  // namespace borvanto::platform
