// Files dropped on a window: a drag that brings a local file is taken
// wherever no control under the pointer takes it itself (the fields take a
// dragged text as theirs).
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace borvanto::platform {

// `window` takes drops of local files; `dropped` gets the first file's path
// once the drop is over, so that the program it came from is not kept
// waiting while the file is opened.
void OnFileDrop(QWidget* window, std::function<void(const QString& path)> dropped);

}  // namespace borvanto::platform
