#include <windows.h>

#include <QWidget>

#include "Boxes.h"

namespace guitest::boxes {

namespace {

HWND Of(Box box) {
    return static_cast<HWND>(box);
}

QString ClassOf(HWND hwnd) {
    wchar_t name[64] = {};
    GetClassNameW(hwnd, name, 64);
    return QString::fromWCharArray(name);
}

QString TextOf(HWND hwnd) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    const int length = GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()));
    return QString::fromWCharArray(text.data(), length);
}

QList<HWND> Children(HWND parent, const QString& className) {
    struct Search {
        QString className;
        QList<HWND> found;
    } search{className, {}};
    EnumChildWindows(
        parent,
        [](HWND child, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            if (IsWindowVisible(child) && ClassOf(child) == s->className) s->found.append(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The icon shown in the box, by the system icon it is.
QMessageBox::Icon IconOf(HWND box) {
    const struct {
        LPCTSTR id;
        QMessageBox::Icon icon;
    } icons[] = {{IDI_HAND, QMessageBox::Critical},
                 {IDI_ASTERISK, QMessageBox::Information},
                 {IDI_EXCLAMATION, QMessageBox::Warning},
                 {IDI_QUESTION, QMessageBox::Question}};
    for (HWND child : Children(box, QStringLiteral("Static"))) {
        const auto shown = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        if (shown == nullptr) continue;
        for (const auto& i : icons) {
            if (shown == LoadIcon(nullptr, i.id)) return i.icon;
        }
    }
    return QMessageBox::NoIcon;
}

// Room for the caption in the system's caption face, beside the window's
// icon and buttons, each about as wide as the title bar is high.
bool CaptionFits(HWND box, const QString& caption, int width) {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) return false;
    HDC dc = GetDC(box);
    HFONT font = CreateFontIndirectW(&metrics.lfCaptionFont);
    HGDIOBJ old = SelectObject(dc, font);
    SIZE extent = {};
    GetTextExtentPoint32W(dc, reinterpret_cast<LPCWSTR>(caption.utf16()),
                          static_cast<int>(caption.size()), &extent);
    SelectObject(dc, old);
    DeleteObject(font);
    ReleaseDC(box, dc);
    return width >= extent.cx + 4 * GetSystemMetrics(SM_CYCAPTION);
}

}  // namespace

QList<Box> Open() {
    QList<Box> boxes;
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM data) -> BOOL {
            if (IsWindowVisible(hwnd) && ClassOf(hwnd) == QLatin1String("#32770")) {
                reinterpret_cast<QList<Box>*>(data)->append(hwnd);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&boxes));
    return boxes;
}

bool StillOpen(Box box) {
    return IsWindow(Of(box)) && IsWindowVisible(Of(box));
}

QString Caption(Box box) {
    return TextOf(Of(box));
}

void Read(Box box, QWidget* mainWindow, SeenBox& seen) {
    HWND b = Of(box);
    seen.text = TextOf(GetDlgItem(b, 0xFFFF));
    seen.icon = IconOf(b);
    seen.buttonCount = static_cast<int>(Children(b, QStringLiteral("Button")).size());
    // The system disables the windows a box is modal to.
    const bool mainEnabled =
        mainWindow != nullptr && IsWindowEnabled(reinterpret_cast<HWND>(mainWindow->winId()));
    seen.applicationModal = !mainEnabled;
    seen.mainWindowEnabled = mainEnabled;
    RECT frame = {};
    GetWindowRect(b, &frame);
    seen.width = frame.right - frame.left;
    seen.captionFits = CaptionFits(b, seen.caption, seen.width);
}

void PressOk(Box box) {
    HWND ok = GetDlgItem(Of(box), IDOK);
    if (ok != nullptr) {
        SendMessageW(ok, BM_CLICK, 0, 0);
    } else {
        SendMessageW(Of(box), WM_COMMAND, IDOK, 0);
    }
}

void Press(Box box, QMessageBox::StandardButton button) {
    const int id = button == QMessageBox::Yes ? IDYES : IDNO;
    HWND pressed = GetDlgItem(Of(box), id);
    if (pressed != nullptr) {
        SendMessageW(pressed, BM_CLICK, 0, 0);
    } else {
        SendMessageW(Of(box), WM_COMMAND, static_cast<WPARAM>(id), 0);
    }
}

}  // namespace guitest::boxes
