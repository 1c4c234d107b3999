#include "window/platform/RecordLayout.h"

#include <QByteArray>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "window/platform/Fonts.h"

namespace borvanto::platform {

namespace {

// Large enough to read the digits, small enough that the integrity mark's
// line (90 characters) stays whole within an A4 page's margins.
constexpr qreal kPrintPointSize = 9;

std::size_t Fitting(qreal length, qreal step) {
    return static_cast<std::size_t>(std::max(1.0, std::floor(length / step)));
}

}  // namespace

QFont RecordFont(const form::FontDesc& fixed) {
    QFont font = MakeFont(fixed);
    // The window's spacing fits its characters to the screen's pixel grid;
    // on paper the face keeps its own advances.
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    font.setPointSizeF(kPrintPointSize);
    return font;
}

PrintedPageSize RecordPageSizeOn(const QPaintDevice& device, const QRectF& area,
                                 const QFont& font) {
    // The face is fixed-pitch: every character the record's rule counts as
    // one column is as wide as a digit.
    const QFontMetricsF metrics(font, &device);
    const qreal lineHeight = metrics.lineSpacing();
    return {Fitting(area.width(), metrics.horizontalAdvance(QLatin1Char('0'))),
            Fitting(area.height() - 2 * lineHeight, lineHeight)};
}

void DescribeRecordDocument(QPrinter& printer, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    const std::string_view record(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    printer.setDocName(QString::fromStdString(PrintedTitle(record)));
    printer.setCreator(QString::fromStdString(PrintedCreator()));
    // The archival form: every face embedded, the colours' profile named,
    // the document's description also as XMP.
    printer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
}

bool LayOutRecord(QPrinter& printer, const QString& text, const QFont& font) {
    DescribeRecordDocument(printer, text);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(font);
    const QFontMetricsF metrics = QFontMetricsF(painter.font(), painter.device());
    const QRectF area = painter.window();
    const qreal lineHeight = metrics.lineSpacing();
    const PrintedPageSize size = RecordPageSizeOn(printer, area, painter.font());

    const QByteArray utf8 = text.toUtf8();
    const std::string_view record(utf8.constData(), static_cast<std::size_t>(utf8.size()));
    const std::size_t pages = PrintedPageCount(record, size);
    PrintedLines lines(record, size.columns);
    for (std::size_t page = 0; page < pages; ++page) {
        if (page > 0) printer.newPage();
        for (std::size_t row = 0; row < size.rows; ++row) {
            const auto piece = lines.Next();
            if (!piece) break;
            const qreal y = area.top() + static_cast<qreal>(row) * lineHeight;
            painter.drawText(
                QPointF(area.left(), y + metrics.ascent()),
                QString::fromUtf8(piece->data(), static_cast<qsizetype>(piece->size())));
        }
        const QString foot = QString::fromStdString(PrintedFoot(record, page + 1, pages));
        const QRectF footArea(area.left(), area.bottom() - lineHeight, area.width(), lineHeight);
        painter.drawText(footArea, Qt::AlignHCenter | Qt::AlignBottom, foot);
    }
    return painter.end();
}

}  // namespace borvanto::platform
