// "Protokoll prüfen…" on the desktop: a box, blocking the window, with a text
// area to paste a record's text into, "Prüfen" (the default), "Datei öffnen…"
// and "Abbrechen".
#pragma once

#include <QFont>
#include <QString>
#include <functional>

#include "form/FormView.h"

class QWidget;

namespace borvanto::platform {

// The box over `parent`, captioned so, the area in `font`. "Prüfen" closes it
// and hands the area's text to `check`; "Datei öffnen…" asks for a file with
// the system's open dialog and, once one is chosen, closes the box and hands
// it to `check` as read (a file that cannot be read too); "Abbrechen", Escape
// or closing the box hands nothing. `check` runs after the box has gone.
void AskRecordTextWithDialog(QWidget* parent, const QString& caption, const QFont& font,
                             const std::function<void(const OpenedFile&)>& check);

}  // namespace borvanto::platform
