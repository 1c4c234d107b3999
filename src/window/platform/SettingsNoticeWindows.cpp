#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QWidget>

#include "numbers/DecimalPoint.h"
#include "window/platform/SettingsNotice.h"

namespace borvanto::platform {

namespace {

class SettingsNoticeFilter : public QObject, public QAbstractNativeEventFilter {
  public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "windows_generic_MSG") return false;
        const auto* msg = static_cast<const MSG*>(message);
        if ((msg->message == WM_SETTINGCHANGE || msg->message == taskbarCreated_) &&
            IsProgramWindow(msg->hwnd)) {
            SetThreadLocale(LOCALE_USER_DEFAULT);
            RefreshDecimalPoint();
        }
        return false;  // Qt handles the notice as well
    }

  private:
    // A broadcast reaches each top-level window; every one of them reads the
    // same settings, so it does not matter which one takes it.
    static bool IsProgramWindow(HWND hwnd) {
        const QWidget* widget = QWidget::find(reinterpret_cast<WId>(hwnd));
        return widget != nullptr && widget->isWindow();
    }

    const UINT taskbarCreated_ = RegisterWindowMessageW(L"TaskbarCreated");
};

}  // namespace

void WatchSettingsNotices(QCoreApplication* application) {
    application->installNativeEventFilter(new SettingsNoticeFilter(application));
}

}  // namespace borvanto::platform
