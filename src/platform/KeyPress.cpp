#include "platform/KeyPress.h"

#include <QKeyEvent>
#include <QObject>

#include "platform/Application.h"

namespace borvanto::platform {

namespace {

// 0 for a key that types no character.
char TypedCharacter(const QKeyEvent& e) {
    switch (e.key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0;  // moves the focus; the field never sees it
        default:
            break;
    }
    const QString text = e.text();
    if (text.size() != 1) return 0;
    const char16_t c = text.front().unicode();
    // Field texts are 8-bit; a character beyond Latin-1 arrives as "?".
    return c < 0x100 ? static_cast<char>(c) : '?';
}

class KeyPressFilter : public QObject {
  public:
    KeyPressFilter(QObject* control, KeyPressHandler handler)
        : QObject(control), handler_(std::move(handler)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        char key = TypedCharacter(*static_cast<QKeyEvent*>(event));
        if (key == 0) return false;
        Application::Invoke([&] { handler_(watched, key); });
        return key == 0;
    }

  private:
    KeyPressHandler handler_;
};

}  // namespace

void OnKeyPress(QObject* control, KeyPressHandler handler) {
    control->installEventFilter(new KeyPressFilter(control, std::move(handler)));
}

}  // namespace borvanto::platform
