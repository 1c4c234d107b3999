/*
 * Copies what is selected in a field or text box to the clipboard's Selection mode, driven by the
 * controls' selectionChanged signals.
 */
#include "window/platform/PrimarySelection.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>

namespace borvanto::platform {

void OfferAsPrimary(const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The signal also comes when a selection is cleared, so the empty text is stopped here for
    // both controls.
    if (text.isEmpty() || !clipboard->supportsSelection()) return;
    clipboard->setText(text, QClipboard::Selection);
}

void KeepSelectionAsPrimary(QLineEdit* field) {
    // As the context object, the field ends the connection when it is destroyed.
    QObject::connect(field, &QLineEdit::selectionChanged, field,
                     [field] { OfferAsPrimary(field->selectedText()); });
}

void KeepSelectionAsPrimary(QPlainTextEdit* box) {
    // The fragment's plain text, as copying gives it: line breaks, not the
    // document's paragraph separators.
    QObject::connect(box, &QPlainTextEdit::selectionChanged, box,
                     [box] { OfferAsPrimary(box->textCursor().selection().toPlainText()); });
}

}  // namespace borvanto::platform
