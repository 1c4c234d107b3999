#include "window/platform/BlankWords.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <string_view>

#include "form/FieldTexts.h"

namespace borvanto::platform {

namespace {

// The blank-separated word at a position of the box, as document positions.
TextSpan WordAt(const QTextCursor& at) {
    const QTextBlock block = at.block();
    const QString text = block.text();
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.constData()),
                                    static_cast<std::size_t>(text.size()));
    const TextSpan span =
        BlankWordAt(units, static_cast<std::size_t>(std::max(0, at.positionInBlock())));
    const auto start = static_cast<std::size_t>(block.position());
    return {start + span.begin, start + span.end};
}

class BlankWordFilter : public QObject {
  public:
    explicit BlankWordFilter(QPlainTextEdit* box) : QObject(box), box_(box) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (passing_) return false;
        switch (event->type()) {
            case QEvent::MouseButtonDblClick: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (mouse->button() != Qt::LeftButton) return false;
                // The box's own double-click first: it also starts the wait
                // for a triple-click, which selects the line.
                passing_ = true;
                QCoreApplication::sendEvent(watched, event);
                passing_ = false;
                word_ = WordAt(box_->cursorForPosition(mouse->position().toPoint()));
                Select(word_.begin, word_.end);
                held_ = true;
                return true;
            }
            case QEvent::MouseMove: {
                // The box would extend from its own word, which may be part
                // of the one selected.
                const auto* mouse = static_cast<QMouseEvent*>(event);
                if (!held_ || !mouse->buttons().testFlag(Qt::LeftButton)) return false;
                const QTextCursor at = box_->cursorForPosition(mouse->position().toPoint());
                TextSpan target = WordAt(at);
                if (target.begin == target.end) {
                    target.begin = target.end = static_cast<std::size_t>(at.position());
                }
                if (target.begin < word_.begin) {
                    Select(word_.end, target.begin);
                } else {
                    Select(word_.begin, std::max(word_.end, target.end));
                }
                return true;
            }
            case QEvent::MouseButtonRelease:
                held_ = false;
                return false;
            default:
                return false;
        }
    }

  private:
    // Anchor and cursor, so that Shift+arrows go on from the pointer's end.
    void Select(std::size_t anchor, std::size_t position) {
        QTextCursor cursor(box_->document());
        cursor.setPosition(static_cast<int>(anchor));
        cursor.setPosition(static_cast<int>(position), QTextCursor::KeepAnchor);
        box_->setTextCursor(cursor);
    }

    QPlainTextEdit* box_;
    TextSpan word_;         // the word double-clicked
    bool held_ = false;     // the button still down after the double-click
    bool passing_ = false;  // the event on its way to the box itself
};

}  // namespace

void SelectBlankWords(QPlainTextEdit* box) {
    box->viewport()->installEventFilter(new BlankWordFilter(box));
}

}  // namespace borvanto::platform
