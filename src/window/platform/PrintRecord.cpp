#include "window/platform/PrintRecord.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include "window/platform/RecordLayout.h"

namespace borvanto::platform {

void SetUpRecordPrinter(QPrinter& printer) {
    // A lab journal's page, with room to file it; the dialog may change both.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
    printer.setDocName(QStringLiteral("Qarvel BorVanto – Protokoll"));
}

PrintedPageSize DefaultRecordPageSize(const QFont& font) {
    // As a PDF file, so that no printer's driver needs to be asked.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    SetUpRecordPrinter(printer);
    return RecordPageSizeOn(printer, printer.pageRect(QPrinter::DevicePixel), font);
}

void PrintRecordWithDialog(QWidget* parent, const QString& text, const QFont& font) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpRecordPrinter(printer);
    QPrintDialog dialog(&printer, parent);
    if (dialog.exec() != QDialog::Accepted) return;
    LayOutRecord(printer, text, font);
}

}  // namespace borvanto::platform
