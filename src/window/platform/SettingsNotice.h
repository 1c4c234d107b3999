// Windows announces a change of the regional settings to every top-level
// window with WM_SETTINGCHANGE, and a new taskbar with the registered message
// "TaskbarCreated". Either notice to one of the program's windows makes the
// user's default locale the thread's locale again and reads DecimalPoint
// from it anew.
#pragma once

class QCoreApplication;

namespace borvanto::platform {

void WatchSettingsNotices(QCoreApplication* application);

}  // namespace borvanto::platform
