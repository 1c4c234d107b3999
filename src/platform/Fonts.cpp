#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <cmath>
#include <cstdlib>

namespace borvanto::platform {

// The faces of the original desktop that forms name, each with the face of a
// Debian package that stands in for it. The first is the desktop's own face.
constexpr struct {
    const char* designed;
    const char* substitute;
} kFaces[] = {
    {"MS Sans Serif", "DejaVu Sans"},    // fonts-dejavu-core
    {"Courier New", "Liberation Mono"},  // fonts-liberation
};

void UseNamedFaces() {
    for (const auto& face : kFaces) {
        QFont::insertSubstitution(QString::fromLatin1(face.designed),
                                  QString::fromLatin1(face.substitute));
    }
    QFont font = QGuiApplication::font();
    font.setFamily(QString::fromLatin1(kFaces[0].designed));
    QGuiApplication::setFont(font);
}

QFont MakeFont(const form::FontDesc& desc) {
    QFont font(QString::fromUtf8(desc.name.data(), static_cast<qsizetype>(desc.name.size())));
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
