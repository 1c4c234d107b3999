// Keeps DecimalPoint in step with the user's regional settings: Qt's
// locale-change notice, sent to the application object, refreshes it.
#pragma once

class QCoreApplication;

namespace borvanto::platform {

void WatchLocaleChanges(QCoreApplication* application);

}  // namespace borvanto::platform
