// Qt's own texts (the context menus of fields and result boxes, the buttons
// of standard boxes) in the program's language, whatever the user's locale.
#pragma once

#include <QString>

class QCoreApplication;

namespace borvanto::platform {

// Loads Qt's translations for the language ("de") from Qt's translations
// folder. Without them, Qt's texts stay English; nothing else changes.
void LoadQtTranslations(QCoreApplication* application, const QString& language);

}  // namespace borvanto::platform
