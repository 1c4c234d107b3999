#include "window/platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>
#include <cmath>
#include <cstdlib>

#include "window/platform/QtText.h"

namespace borvanto::platform {

namespace {

#ifdef _WIN32
// The faces the forms name, each with the face that Windows offers for it:
// "MS Sans Serif" is a bitmap face there, in a few fixed sizes only; its
// TrueType successor scales with the display. The first is the desktop's own
// face.
constexpr struct {
    const char* designed;
    const char* face;
} kFaces[] = {
    {"MS Sans Serif", "Microsoft Sans Serif"},
    {"Courier New", "Courier New"},
};

QString Face(const QString& designed) {
    for (const auto& face : kFaces) {
        if (designed == QLatin1String(face.designed)) return QString::fromLatin1(face.face);
    }
    return designed;
}

// Windows hints a face fully by default, which widens the text beyond its
// designed advances ("Alles löschen" 74.0 instead of 71.8 pixels, too wide
// for its button); hinting only vertically keeps the widths the design
// counted on, at every display scale.
QFont WithDesignedWidths(QFont font) {
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}
#else
// The faces of the original desktop that forms name, each with the face of a
// Debian package that stands in for it. The first is the desktop's own face.
constexpr struct {
    const char* designed;
    const char* face;
} kFaces[] = {
    {"MS Sans Serif", "DejaVu Sans"},    // fonts-dejavu-core
    {"Courier New", "Liberation Mono"},  // fonts-liberation
};

// The fonts keep the forms' names; Qt finds the stand-ins by substitution.
QString Face(const QString& designed) {
    return designed;
}

QFont WithDesignedWidths(QFont font) {
    return font;
}
#endif

}  // namespace

void UseNamedFaces() {
#ifndef _WIN32
    for (const auto& face : kFaces) {
        QFont::insertSubstitution(QString::fromLatin1(face.designed),
                                  QString::fromLatin1(face.face));
    }
#endif
    QFont font = QGuiApplication::font();
    font.setFamily(Face(QString::fromLatin1(kFaces[0].designed)));
    QGuiApplication::setFont(WithDesignedWidths(font));
}

QFont MakeFont(const form::FontDesc& desc) {
    QFont font = WithDesignedWidths(QFont(Face(ToQString(desc.name))));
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
