// Where the system has a primary selection (X11), whatever is selected in a
// field, a result box or the list is that selection at once, also where the
// program selects itself: a whole value double-clicked, select-all, a
// refused line shown selected, the list's selected value. Qt's own widgets
// offer only what the mouse and some keys select, so a middle-click into
// another program would paste an older, partial selection. Elsewhere
// (Windows) this does nothing.
#pragma once

class QLineEdit;
class QPlainTextEdit;
class QString;

namespace borvanto::platform {

// The text as the primary selection; an empty text leaves it as it is, as
// a cleared selection does in any X11 program.
void OfferAsPrimary(const QString& text);

// Every non-empty selection of the control, whatever made it.
void KeepSelectionAsPrimary(QLineEdit* field);
void KeepSelectionAsPrimary(QPlainTextEdit* box);

}  // namespace borvanto::platform
