#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <cmath>
#include <cstdlib>

namespace borvanto::platform {

namespace {

QString FamilyOf(const form::FontDesc& desc) {
    return QString::fromUtf8(desc.name.data(), static_cast<qsizetype>(desc.name.size()));
}

}  // namespace

void UseNamedFaces() {
    QFont::insertSubstitution(FamilyOf(form::kWindowFont), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(FamilyOf(form::kFixedFont), QStringLiteral("Liberation Mono"));
    QFont font = QGuiApplication::font();
    font.setFamily(FamilyOf(form::kWindowFont));
    QGuiApplication::setFont(font);
}

QFont MakeFont(const form::FontDesc& desc) {
    QFont font(FamilyOf(desc));
    font.setPixelSize(std::abs(desc.height));
    // The design lays out a fixed-pitch font on a grid of whole pixels per
    // character (7 for a 12-pixel face at 96 dpi). Unhinted faces advance by
    // fractions (Liberation Mono: 7.2), which would push the end of a label
    // past its designed width, into the field next to it; spacing the
    // characters back onto the grid keeps every label inside its place at
    // any display scale.
    if (QFontInfo(font).fixedPitch()) {
        const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
        const qreal grid = std::round(advance);
        if (std::abs(grid - advance) > 0.001) {
            font.setLetterSpacing(QFont::AbsoluteSpacing, grid - advance);
        }
    }
    return font;
}

}  // namespace borvanto::platform
