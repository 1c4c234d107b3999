#include "platform/Paste.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include "platform/Application.h"

namespace borvanto::platform {

namespace {

class PasteFilter : public QObject {
  public:
    PasteFilter(QLineEdit* field, PasteHandler handler)
        : QObject(field), field_(field), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (field_->isReadOnly()) return false;
        switch (event->type()) {
            case QEvent::KeyPress:
                if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
                return Take(QClipboard::Clipboard);
            case QEvent::MouseButtonRelease: {
                // The field pastes the selection on the middle button where the
                // system has one (X11).
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::MiddleButton ||
                    !QGuiApplication::clipboard()->supportsSelection()) {
                    return false;
                }
                return Take(QClipboard::Selection);
            }
            case QEvent::ContextMenu:
                ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
                return true;
            default:
                return false;
        }
    }

  private:
    // Offers the text to the handler; false leaves the paste to the field.
    bool Take(QClipboard::Mode mode) {
        const QString text = QGuiApplication::clipboard()->text(mode);
        bool taken = true;
        Application::Invoke([&] { taken = handler_(field_, text); });
        return taken;
    }

    // The field's own menu, its paste command routed through Take.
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
                if (!Take(QClipboard::Clipboard)) field_->paste();
            });
        }
        menu->popup(at);
    }

    QLineEdit* field_;
    PasteHandler handler_;
};

}  // namespace

void OnPaste(QLineEdit* field, PasteHandler handler) {
    field->installEventFilter(new PasteFilter(field, std::move(handler)));
}

}  // namespace borvanto::platform
