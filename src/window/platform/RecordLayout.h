// A calculation's record laid out on a printer's pages: in the window's fixed
// face at print size, every line whole (a line wider than the page wraps,
// after a blank where there is one), page after page, each page with its
// number and the number of pages at its foot. Apart from the print dialog,
// so that a test can print to a PDF file directly.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include "form/FormDescription.h"

class QFontMetricsF;
class QPrinter;

namespace borvanto::platform {

// The face of the window's fixed font (as the form names it and this system
// resolves it) at the size the record is printed in.
QFont RecordFont(const form::FontDesc& fixed);

// A line split into pieces no wider than `width`: each piece ends after the
// last blank that still fits, or, with no such blank, at the last character
// that fits. The pieces joined give the line back.
QStringList WrappedLine(const QString& line, qreal width, const QFontMetricsF& metrics);

// The record's lines (separated by line feeds) printed; false if the printer
// could not be started (e.g. its output file cannot be written).
bool LayOutRecord(QPrinter& printer, const QString& text, const QFont& font);

}  // namespace borvanto::platform
