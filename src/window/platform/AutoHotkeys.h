// Access keys for menu captions chosen automatically: each caption of one
// menu level gets the first of its letters that no earlier sibling uses
// (Alt+D opens "Datei").
#pragma once

#include <QString>
#include <QStringList>

namespace borvanto::platform {

// The captions with "&" inserted before their access key; a literal "&" is
// doubled. A caption with no free letter gets none.
QStringList WithAutoHotkeys(const QStringList& captions);

}  // namespace borvanto::platform
