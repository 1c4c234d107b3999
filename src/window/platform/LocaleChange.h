// Keeps DecimalPoint in step with the user's regional settings: Qt's
// locale-change notice, sent to the application object, refreshes it. Qt
// sends that notice on Windows and macOS; on Linux desktops it never comes,
// and a running process's locale environment cannot change, so there the
// symbol read at start stays for the whole run. On Windows the system's own
// notices are watched as well (SettingsNotice.h).
#pragma once

class QCoreApplication;

namespace borvanto::platform {

void WatchLocaleChanges(QCoreApplication* application);

}  // namespace borvanto::platform
