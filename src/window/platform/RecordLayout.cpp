#include "window/platform/RecordLayout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <cmath>

#include "window/platform/Fonts.h"

namespace borvanto::platform {

namespace {

// Small enough for a journal's page, large enough to read the digits.
constexpr qreal kPrintPointSize = 10;

// The longest start of `text` no wider than `width`, at least one character
// and never half of a surrogate pair. A start is wider the longer it is, so
// the length is found by doubling and then halving: each measure is at most
// twice the piece, and a long line costs about its own length, not its
// square.
qsizetype FittingLength(QStringView text, qreal width, const QFontMetricsF& metrics) {
    const auto fits = [&](qsizetype n) {
        return metrics.horizontalAdvance(text.left(n).toString()) <= width;
    };
    qsizetype fit = 1;  // fits, or is the one character a piece has at least
    qsizetype over = 2;
    while (over <= text.size() && fits(over)) {
        fit = over;
        over *= 2;
    }
    if (over > text.size()) {
        if (fits(text.size())) return text.size();
        over = text.size();
    }
    while (over - fit > 1) {
        const qsizetype middle = fit + (over - fit) / 2;
        (fits(middle) ? fit : over) = middle;
    }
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
    QStringView rest = line;
    for (;;) {
        const qsizetype fit = FittingLength(rest, width, metrics);
        if (fit >= rest.size()) break;
        // A blank just after the fitting part may end the piece too: it
        // shows nothing at the line's end.
        const qsizetype blank = rest.left(fit + 1).lastIndexOf(QLatin1Char(' '));
        const qsizetype end = blank > 0 ? blank + 1 : fit;
        pieces.append(rest.left(end).toString());
        rest = rest.mid(end);
    }
    pieces.append(rest.toString());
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
