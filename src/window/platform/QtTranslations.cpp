/*
 * Installs Qt's translation file for one language, "qtbase_de" for "de", on the application.
 */
#include "window/platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace borvanto::platform {

void LoadQtTranslations(QCoreApplication* application, const QString& language) {
    auto* translator = new QTranslator(application);
    if (translator->load(QStringLiteral("qtbase_") + language,
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
    } else {
        // As the application's child, the unused translator would otherwise stay until exit.
        delete translator;
    }
}

}  // namespace borvanto::platform
