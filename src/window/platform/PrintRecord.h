// "Drucken…" on the desktop: the system's print dialog (Qt's own on Linux,
// with printing to a PDF file; the native one on Windows, with the system's
// printers), and on its OK the record laid out for the chosen printer. Where
// that dialog would have nowhere to print (Windows with no printer set up),
// the user is told so and may save the record as a PDF file instead.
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

// Whether the system's print dialog can print anywhere: Qt's own always can
// (to a PDF file), the native one on Windows only with a printer set up.
bool PrintDialogCanPrint();

// The dialog over `parent`; prints the record's lines in `font` unless the
// user cancels. Where the dialog could not print, offers the PDF file
// instead (OfferRecordAsPdf), suggesting `pdfName`.
void PrintRecordWithDialog(QWidget* parent, const QString& text, const QFont& font,
                           const QString& pdfName);

// The question that no printer is set up, "Ja" to save the record as a PDF
// file (the system's save dialog, `pdfName` suggested), laid out as printed;
// a file that cannot be written is said in a box.
void OfferRecordAsPdf(QWidget* parent, const QString& text, const QFont& font,
                      const QString& pdfName);

inline constexpr const char* kNoPrinterQuestion =
    "Es ist kein Drucker eingerichtet.\n\nDas Protokoll stattdessen als PDF-Datei speichern?";
inline constexpr const char* kSavePdfCaption = "Protokoll als PDF speichern";

}  // namespace borvanto::platform
