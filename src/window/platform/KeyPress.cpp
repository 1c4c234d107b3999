#include "window/platform/KeyPress.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QObject>

#include "window/platform/Application.h"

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
    KeyPressFilter(QObject* control, std::function<void(char& key)> seeTyped)
        : QObject(control), seeTyped_(std::move(seeTyped)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        char key = TypedCharacter(*static_cast<QKeyEvent*>(event));
        if (key == 0) return false;
        Application::Invoke([&] { seeTyped_(key); });
        return key == 0;
    }

  private:
    std::function<void(char& key)> seeTyped_;
};

// The keypad's decimal key, known by the keypad modifier: its character is
// the layout's (a comma on a German layout), its key code a point's or a
// comma's.
bool IsKeypadDecimal(const QKeyEvent& e) {
    const Qt::KeyboardModifiers held = e.modifiers();
    if (!held.testFlag(Qt::KeypadModifier)) return false;
    // With Ctrl, Alt or Meta it is a shortcut, not typing.
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    return e.key() == Qt::Key_Comma || e.key() == Qt::Key_Period ||
           e.text() == QLatin1String(",") || e.text() == QLatin1String(".");
}

class KeypadDecimalFilter : public QObject {
  public:
    KeypadDecimalFilter(QObject* control, char typed) : QObject(control), typed_(typed) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (!IsKeypadDecimal(key) || key.text() == QString(QLatin1Char(typed_))) return false;
        // The same key again, typing the character: every handler of the
        // control sees what the field then holds.
        QKeyEvent again(QEvent::KeyPress, key.key(), key.modifiers(), QString(QLatin1Char(typed_)),
                        key.isAutoRepeat(), static_cast<quint16>(key.count()));
        QCoreApplication::sendEvent(watched, &again);
        event->setAccepted(again.isAccepted());
        return true;
    }

  private:
    char typed_;
};

}  // namespace

void KeypadDecimalTypes(QObject* control, char typed) {
    control->installEventFilter(new KeypadDecimalFilter(control, typed));
}

void OnKeyPress(QObject* control, std::function<void(char& key)> seeTyped) {
    control->installEventFilter(new KeyPressFilter(control, std::move(seeTyped)));
}

}  // namespace borvanto::platform
