#include "window/platform/LocaleChange.h"

#include <QCoreApplication>
#include <QEvent>

#include "numbers/DecimalPoint.h"
#ifdef _WIN32
#include "window/platform/SettingsNotice.h"
#endif

namespace borvanto::platform {

namespace {

class LocaleChangeFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only the application's own notice counts; Qt forwards it to every
        // widget as well, and a widget's setLocale sends one too.
        if (event->type() == QEvent::LocaleChange && watched == QCoreApplication::instance()) {
            RefreshDecimalPoint();
        }
        return false;
    }
};

}  // namespace

void WatchLocaleChanges(QCoreApplication* application) {
    application->installEventFilter(new LocaleChangeFilter(application));
#ifdef _WIN32
    // Qt turns the same WM_SETTINGCHANGE into its notice, so the symbol is
    // read twice. Either order ends with the user's current symbol: the
    // native filter takes the user's default for the thread before it reads,
    // and a read after it finds that default.
    WatchSettingsNotices(application);
#endif
}

}  // namespace borvanto::platform
