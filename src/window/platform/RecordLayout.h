// A calculation's record laid out on a printer's pages: in the window's fixed
// face at print size, every line whole (a line wider than the page wraps, by
// the record's own rule in characters), page after page, each page with its
// foot naming the program, its version, the record's ID, its number and the
// number of pages. Apart from the print dialog, so that a test can print to a
// PDF file directly.
#pragma once

#include <QFont>
#include <QString>

#include "form/FormDescription.h"
#include "form/PrintedRecord.h"

class QPaintDevice;
class QPrinter;
class QRectF;

namespace borvanto::platform {

// The face of the window's fixed font (as the form names it and this system
// resolves it) at the size the record is printed in.
QFont RecordFont(const form::FontDesc& fixed);

// What a page of `area` (in the device's pixels) holds in `font`: as many
// characters as its width takes, as many lines as its height takes less the
// foot's blank line and its own.
PrintedPageSize RecordPageSizeOn(const QPaintDevice& device, const QRectF& area, const QFont& font);

// The printed document described by its record: its title (the page's
// caption and the ID), its creator (the program and its version), no
// author, and for a PDF the archival version PDF/A-1b.
void DescribeRecordDocument(QPrinter& printer, const QString& text);

// The record's lines (separated by line feeds) printed, the document
// described as above; false if the printer
// could not be started (e.g. its output file cannot be written). Each page is
// drawn as its lines are cut, so that no more than one page is held.
bool LayOutRecord(QPrinter& printer, const QString& text, const QFont& font);

}  // namespace borvanto::platform
