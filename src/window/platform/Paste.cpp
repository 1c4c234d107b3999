#include "window/platform/Paste.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "window/platform/Application.h"

namespace borvanto::platform {

namespace {

class PasteFilter : public QObject {
  public:
    PasteFilter(QLineEdit* field, PasteHandler handler)
        : QObject(field), field_(field), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (field_->isReadOnly() || redropping_) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
                Insert(Offer(QGuiApplication::clipboard()->text(QClipboard::Clipboard)));
                return true;
            case QEvent::MouseButtonRelease: {
                // The field pastes the selection on the middle button where the
                // system has one (X11), at the cursor, as the field itself does.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::MiddleButton ||
                    !QGuiApplication::clipboard()->supportsSelection()) {
                    return false;
                }
                field_->deselect();
                Insert(Offer(QGuiApplication::clipboard()->text(QClipboard::Selection)));
                return true;
            }
            case QEvent::ContextMenu:
                ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            case QEvent::Drop:
                return Drop(*static_cast<QDropEvent*>(event));
            default:
                return false;
        }
    }

  private:
    // What the handler leaves for the field to insert over its selection
    // (a drop from elsewhere replaces none).
    std::optional<QString> Offer(const QString& text, bool overSelection = true) {
        const qsizetype kept =
            field_->text().size() - (overSelection ? field_->selectedText().size() : 0);
        std::optional<QString> inserted;
        Application::Invoke([&] { inserted = handler_(field_, text, kept); });
        return inserted;
    }

    // Replaces the selection, as an edit of its own that Ctrl+Z undoes, as
    // the field's own paste is.
    void Insert(const std::optional<QString>& text) {
        if (!text) return;
        EndEdit();
        field_->insert(*text);
        EndEdit();
    }

    // The field adds an insertion to the typing before it as one edit,
    // unless the cursor moved or the field was cleared in between.
    void EndEdit() {
        if (field_->hasSelectedText()) return;
        if (field_->text().isEmpty()) {
            field_->clear();
            return;
        }
        const int at = field_->cursorPosition();
        field_->setCursorPosition(at > 0 ? at - 1 : 1);
        field_->setCursorPosition(at);
    }

    // The field's own menu, its paste command routed through the handler.
    void ShowMenu(const QPoint& at) {
        QMenu* menu = field_->createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The command is known by its caption, in the same translation.
        const QString caption = QLineEdit::tr("&Paste");
        for (QAction* paste : menu->actions()) {
            if (!paste->text().startsWith(caption)) continue;
            paste->setObjectName(QStringLiteral("edit-paste"));
            QObject::disconnect(paste, nullptr, field_, nullptr);
            QObject::connect(paste, &QAction::triggered, field_, [this] {
                Insert(Offer(QGuiApplication::clipboard()->text(QClipboard::Clipboard)));
            });
        }
        menu->popup(at);
    }

    // A dropped text: the field drops what the handler leaves, at the
    // pointer, by its own rules (a text moved within the field, the dropped
    // text selected afterwards); a text the handler took is copied, so that
    // its source keeps it.
    bool Drop(QDropEvent& drop) {
        const QMimeData* data = drop.mimeData();
        if (data == nullptr || !data->hasText()) return false;
        const QString text = data->text();
        const std::optional<QString> inserted = Offer(text, drop.source() == field_);
        if (!inserted) {
            drop.setDropAction(Qt::CopyAction);
            drop.accept();
            return true;
        }
        if (*inserted == text) return false;
        QMimeData only;
        only.setText(*inserted);
        QDropEvent again(drop.position(), drop.possibleActions(), &only, drop.buttons(),
                         drop.modifiers());
        again.setDropAction(drop.dropAction());
        redropping_ = true;
        QCoreApplication::sendEvent(field_, &again);
        redropping_ = false;
        drop.setDropAction(again.dropAction());
        drop.setAccepted(again.isAccepted());
        return true;
    }

    QLineEdit* field_;
    PasteHandler handler_;
    bool redropping_ = false;  // the field's own drop of the text left for it
};

}  // namespace

void OnPaste(QLineEdit* field, PasteHandler handler) {
    field->installEventFilter(new PasteFilter(field, std::move(handler)));
}

}  // namespace borvanto::platform
