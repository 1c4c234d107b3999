// A double-click in a result box selects the blank-separated word under the
// pointer whole, "0.0160377" or "9.43E-5" and not Qt's word "0160377" or
// "43E", so that copying takes every character of a value; dragging on
// before the button is released adds whole blank-separated words. Every
// other selection gesture (a drag, Shift+click, a triple-click, the keys)
// stays the box's own.
#pragma once

class QPlainTextEdit;

namespace borvanto::platform {

void SelectBlankWords(QPlainTextEdit* box);

}  // namespace borvanto::platform
