#include "platform/RecordLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "platform/Fonts.h"

namespace borvanto::platform {

namespace {

// Small enough for a journal's page, large enough to read the digits.
constexpr qreal kPrintPointSize = 10;

// The longest start of `text` no wider than `width`, at least one character
// and never half of a surrogate pair.
qsizetype FittingLength(const QString& text, qreal width, const QFontMetricsF& metrics) {
    qsizetype fit = 1;
    while (fit < text.size() && metrics.horizontalAdvance(text.left(fit + 1)) <= width) ++fit;
    if (fit < text.size() && text[fit].isLowSurrogate() && fit > 1) --fit;
    return fit;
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

QStringList WrappedLine(const QString& line, qreal width, const QFontMetricsF& metrics) {
    QStringList pieces;
    QString rest = line;
    while (rest.size() > 1 && metrics.horizontalAdvance(rest) > width) {
        const qsizetype fit = FittingLength(rest, width, metrics);
        // A blank just after the fitting part may end the piece too: it
        // shows nothing at the line's end.
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), fit);
        const qsizetype end = blank > 0 ? blank + 1 : fit;
        pieces.append(rest.left(end));
        rest = rest.mid(end);
    }
    pieces.append(rest);
    return pieces;
}

bool LayOutRecord(QPrinter& printer, const QString& text, const QFont& font) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(font);
    const QFontMetricsF metrics = QFontMetricsF(painter.font(), painter.device());
    const QRectF area = painter.window();
    const qreal lineHeight = metrics.lineSpacing();
    // The foot takes a blank line and its own.
    const qreal body = area.height() - 2 * lineHeight;
    const auto perPage = static_cast<qsizetype>(std::max(1.0, std::floor(body / lineHeight)));

    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        lines.append(WrappedLine(line, area.width(), metrics));
    }
    const qsizetype pages = std::max<qsizetype>(1, (lines.size() + perPage - 1) / perPage);
    for (qsizetype page = 0; page < pages; ++page) {
        if (page > 0) printer.newPage();
        const qsizetype first = page * perPage;
        const qsizetype last = std::min(lines.size(), first + perPage);
        for (qsizetype i = first; i < last; ++i) {
            const qreal y = area.top() + static_cast<qreal>(i - first) * lineHeight;
            painter.drawText(QPointF(area.left(), y + metrics.ascent()), lines[i]);
        }
        const QString foot = QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages);
        const QRectF footArea(area.left(), area.bottom() - lineHeight, area.width(), lineHeight);
        painter.drawText(footArea, Qt::AlignHCenter | Qt::AlignBottom, foot);
    }
    return painter.end();
}

}  // namespace borvanto::platform
