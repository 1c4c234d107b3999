/*
 * Runs a window-modal dialog that takes a record's text from a text area or from a file and hands
 * it to the caller's check. Either way the result is stored in one local variable before the
 * dialog is accepted, and the check runs once exec() has returned. Cancelling stores nothing, so
 * no check is made.
 */
#include "window/platform/RecordTextDialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <optional>

#include "window/platform/OpenFile.h"

namespace borvanto::platform {

void AskRecordTextWithDialog(QWidget* parent, const QString& caption, const QFont& font,
                             const std::function<void(const OpenedFile&)>& check) {
    // Lives on the stack and owns the widgets below; the handlers may capture locals by reference
    // because exec() does not return before the dialog is finished.
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("RecordTextDialog"));
    dialog.setWindowTitle(caption);
    dialog.setWindowModality(Qt::WindowModal);

    auto* label = new QLabel(
        // The same words as the page's box.
        QStringLiteral("&Text eines Protokolls hier einfügen oder eine Datei öffnen, die ein "
                       "Protokoll enthält:"),
        &dialog);
    label->setWordWrap(true);
    auto* area = new QPlainTextEdit(&dialog);
    area->setObjectName(QStringLiteral("RecordText"));
    area->setFont(font);
    // A record's lines as they are, side by side with the printed one; and
    // a long record laid out without wrapping every line first.
    area->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the buttons instead of typing a tab character, so the keyboard can leave the
    // area.
    area->setTabChangesFocus(true);
    // The label's & shortcut needs a buddy to pass the focus to.
    label->setBuddy(area);
    // As wide as a printed record's line, a page's lines high.
    const QFontMetrics metrics(font);
    area->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('0')) * 92,
                         metrics.lineSpacing() * 24);

    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* checkButton =
        buttons->addButton(QStringLiteral("&Prüfen"), QDialogButtonBox::AcceptRole);
    checkButton->setObjectName(QStringLiteral("CheckButton"));
    checkButton->setDefault(true);
    QPushButton* openButton =
        buttons->addButton(QStringLiteral("&Datei öffnen…"), QDialogButtonBox::ActionRole);
    openButton->setObjectName(QStringLiteral("OpenButton"));
    QPushButton* cancelButton =
        buttons->addButton(QStringLiteral("&Abbrechen"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("CancelButton"));
    // An auto-default button takes over Enter while it has the focus; with this off for both,
    // checkButton stays the default.
    cancelButton->setAutoDefault(false);
    openButton->setAutoDefault(false);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(label);
    layout->addWidget(area, 1);
    layout->addWidget(buttons);

    std::optional<OpenedFile> chosen;
    QObject::connect(checkButton, &QPushButton::clicked, &dialog, [&] {
        OpenedFile pasted;
        // An empty area counts as a choice too: the check then receives an empty text.
        pasted.text = area->toPlainText().toStdString();
        chosen = std::move(pasted);
        dialog.accept();
    });
    QObject::connect(openButton, &QPushButton::clicked, &dialog, [&] {
        // Cancelling the file dialog leaves this one open with its text intact. A file that was
        // refused still closes it, and the check receives the reason.
        if (auto file = OpenWithDialog(&dialog, caption)) {
            chosen = std::move(file);
            dialog.accept();
        }
    });
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Enter makes a new line in the text area; Ctrl+Enter checks, as in the
    // page's box.
    for (const QKeySequence& keys :
         {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, &dialog);
        // Goes through the button's click, so the text is stored just as with the mouse.
        QObject::connect(shortcut, &QShortcut::activated, checkButton, &QPushButton::click);
    }
    area->setFocus();
    dialog.exec();
    // The dialog is already closed here, so it does not block the parent during the check.
    if (chosen) check(*chosen);
}

}  // namespace borvanto::platform
