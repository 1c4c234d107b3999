/*
 * Marks captions in list order against one set of taken characters that lives for a single call,
 * so reordering the captions can change their keys.
 */
#include "window/platform/AutoHotkeys.h"

#include <QSet>

namespace borvanto::platform {

QStringList WithAutoHotkeys(const QStringList& captions) {
    QSet<QChar> used;
    QStringList result;
    result.reserve(captions.size());
    for (const QString& caption : captions) {
        QString marked;
        bool chosen = false;
        for (const QChar c : caption) {
            if (c == QLatin1Char('&')) {
                marked += QLatin1String("&&");
                continue;
            }
            // Digits qualify too, and case is ignored: after "&Datei" takes D, "Drucken" becomes
            // "D&rucken".
            if (!chosen && c.isLetterOrNumber() && !used.contains(c.toUpper())) {
                used.insert(c.toUpper());
                marked += QLatin1Char('&');
                chosen = true;
            }
            marked += c;
        }
        result.append(marked);
    }
    return result;
}

}  // namespace borvanto::platform
