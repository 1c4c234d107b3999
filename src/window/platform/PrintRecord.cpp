/*
 * Prints a record through the system's dialog or, where that dialog has no printer to offer, saves
 * it as a PDF file after a question. Both ways set up a fresh QPrinter with the same page and
 * leave the drawing to LayOutRecord.
 */
#include "window/platform/PrintRecord.h"

#include <QDir>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <optional>

#include "window/platform/MessageBox.h"
#include "window/platform/RecordLayout.h"
#include "window/platform/SaveFile.h"

namespace borvanto::platform {

void SetUpRecordPrinter(QPrinter& printer) {
    // A lab journal's page, with room to file it; the dialog may change both.
    printer.setPageSize(QPageSize(QPageSize::A4));
    // Left, top, right, bottom: of A4's 210 x 297 mm, 175 x 267 mm remain for the text and its
    // foot.
    printer.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    // Holds until LayOutRecord, which sets a title taken from the record before it starts
    // painting.
    printer.setDocName(QStringLiteral("Qarvel BorVanto – Protokoll"));
}

PrintedPageSize DefaultRecordPageSize(const QFont& font) {
    // As a PDF file, so that no printer's driver needs to be asked.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    SetUpRecordPrinter(printer);
    // Measured by the function LayOutRecord uses, so the size agrees with the printed pages as
    // long as the dialog leaves the page settings alone.
    return RecordPageSizeOn(printer, printer.pageRect(QPrinter::DevicePixel), font);
}

bool PrintDialogCanPrint() {
#ifdef _WIN32
    // Without a printer the system's dialog does not even open.
    return !QPrinterInfo::availablePrinters().isEmpty();
#else
    return true;
#endif
}

void PrintRecordWithDialog(QWidget* parent, const QString& text, const QFont& font,
                           const QString& pdfName) {
    if (!PrintDialogCanPrint()) {
        OfferRecordAsPdf(parent, text, font, pdfName);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    SetUpRecordPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    LayOutRecord(printer, text, font);
}

void OfferRecordAsPdf(QWidget* parent, const QString& text, const QFont& font,
                      const QString& pdfName) {
    const QString caption = QString::fromUtf8(kPrintQuestionCaption);
    // Declining here or cancelling the save dialog ends the call with no file written.
    if (!AskYesNo(parent, caption, QString::fromUtf8(kNoPrinterQuestion))) return;
    const std::optional<QString> path =
        AskSavePath(parent, QString::fromUtf8(kSavePdfCaption), pdfName);
    if (!path) return;
    QPrinter printer(QPrinter::HighResolution);
    SetUpRecordPrinter(printer);
    // Set explicitly, since a file name without the .pdf suffix would not switch the printer to
    // PDF by itself.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(*path);
    if (!LayOutRecord(printer, text, font)) {
        ShowOwnerlessBox(QString::fromUtf8(kSavePdfCaption),
                         QStringLiteral("Die Datei „%1“ konnte nicht geschrieben werden.")
                             .arg(QDir::toNativeSeparators(*path)),
                         BoxIcon::Stop);
    }
}

}  // namespace borvanto::platform
