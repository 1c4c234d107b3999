/*
 * An event filter on the field hands the undo shortcut to the handler and lets the field see that
 * key press only when the handler returns false; other events pass through.
 */
#include "window/platform/UndoKey.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <utility>

#include "window/platform/Application.h"

namespace borvanto::platform {

namespace {

class UndoFilter : public QObject {
  public:
    UndoFilter(QLineEdit* field, std::function<bool()> undo)
        : QObject(field), undo_(std::move(undo)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Undo)) {
            return QObject::eventFilter(watched, event);
        }
        // Stays true when undo_ throws before the assignment, so the field does not undo as well.
        bool taken = true;
        Application::Invoke([&] { taken = undo_(); });
        return taken;
    }

  private:
    std::function<bool()> undo_;
};

}  // namespace

void OnUndo(QLineEdit* field, std::function<bool()> undo) {
    // The filter is the field's child and is deleted with it.
    field->installEventFilter(new UndoFilter(field, std::move(undo)));
}

}  // namespace borvanto::platform
