// "Drucken…" on the desktop: the system's print dialog (Qt's own on Linux,
// with printing to a PDF file; the native one on Windows, with the system's
// printers), and on its OK the record laid out for the chosen printer.
#pragma once

#include <QFont>
#include <QString>

#include "form/PrintedRecord.h"

class QPrinter;
class QWidget;

namespace borvanto::platform {

// The printer's settings before the dialog shows them: A4 with room to file
// the page, HighResolution given when the printer is made; and the name the
// print job carries in the printer's queue.
void SetUpRecordPrinter(QPrinter& printer);

// What a page holds in `font` as the printer is set up before the dialog:
// the page count a question names before the dialog is shown.
PrintedPageSize DefaultRecordPageSize(const QFont& font);

// The dialog over `parent`; prints the record's lines in `font` unless the
// user cancels.
void PrintRecordWithDialog(QWidget* parent, const QString& text, const QFont& font);

}  // namespace borvanto::platform
