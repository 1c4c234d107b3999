// Opening a text file on the desktop: the system's open dialog (Qt's own on
// Linux, the native one on Windows) asks which, and the file is read whole,
// as bytes, unless it is too large to be a record.
#pragma once

#include <QString>
#include <optional>

#include "form/FormView.h"

class QWidget;

namespace borvanto::platform {

// The file read whole, its bytes as they are (a record is UTF-8); a file
// larger than kRecordFileLimit is refused unread with kRecordFileTooLarge,
// one that cannot be read with the system's reason. The name is the path in
// the system's notation.
OpenedFile ReadTextFile(const QString& path);

// The dialog over `parent` in the folder last saved to or opened from,
// records offered beside all files; the file chosen, read as above, or
// nothing when the user cancelled.
std::optional<OpenedFile> OpenWithDialog(QWidget* parent, const QString& caption);

}  // namespace borvanto::platform
