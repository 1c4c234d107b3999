// On Windows the boxes are the system's own message boxes. Their texts go to
// the system as UTF-16, so the umlauts arrive as typed.
#include <windows.h>

#include <QWidget>

#include "form/ApplicationTitle.h"
#include "window/platform/ErrorBox.h"
#include "window/platform/MessageBox.h"
#include "window/platform/QtText.h"

namespace borvanto::platform {

namespace {

const wchar_t* Wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

}  // namespace

void ShowOwnerlessBox(const QString& caption, const QString& text, BoxIcon icon) {
    // No owner window: nothing is disabled, and the box's own message loop
    // keeps the program's windows working meanwhile.
    const UINT symbol = icon == BoxIcon::Stop ? UINT{MB_ICONERROR} : UINT{MB_ICONINFORMATION};
    MessageBoxW(nullptr, Wide(text), Wide(caption), MB_OK | symbol);
}

bool AskYesNo(QWidget* owner, const QString& caption, const QString& text) {
    // Owned by the window, which is disabled until the answer.
    const auto window = owner != nullptr ? reinterpret_cast<HWND>(owner->winId()) : nullptr;
    return MessageBoxW(window, Wide(text), Wide(caption),
                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void ShowErrorBox(const QString& text) {
    // Task-modal: every top-level window of the program's thread is disabled
    // while the box is open.
    MessageBoxW(nullptr, Wide(text), Wide(ToQString(kApplicationTitle)),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace borvanto::platform
