/*
 * An event filter on the button turns a plain Enter key press into a click and lets other events
 * through.
 */
#include "window/platform/EnterPressesButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace borvanto::platform {

namespace {

class EnterFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        // The keypad's Enter arrives with KeypadModifier set, so that flag is masked out; Enter
        // with Ctrl, Alt or Shift is not taken.
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        auto* button = static_cast<QAbstractButton*>(watched);
        if (!button->isEnabled() || !button->hasFocus()) return false;
        button->click();
        return true;
    }
};

}  // namespace

void EnterPressesButton(QAbstractButton* button) {
    // The button is the filter's parent and deletes it with itself.
    button->installEventFilter(new EnterFilter(button));
}

}  // namespace borvanto::platform
