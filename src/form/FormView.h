// What the window's handlers need of a front end: the fields' texts, the
// result boxes, the boxes without owner, the list with its field and
// warning, the clipboard and the end of the process. The desktop window and
// the browser page each implement it, so that one set of handlers serves both.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "form/ListEditor.h"
#include "form/LocalTime.h"
#include "form/PrintedRecord.h"
#include "form/ResolvedForm.h"

namespace borvanto {

enum class BoxIcon { Information, Stop };

// A file that could not be written: its name as the user chose it, and why,
// in the system's words.
struct SaveFailure {
    std::string file;
    std::string reason;
};

class FormView {
  public:
    virtual ~FormView() = default;
    // The text a single-line field holds now.
    virtual std::string FieldText(form::FieldRef field) const = 0;
    // A result box: emptied, or one line appended.
    virtual void ClearLines(form::MemoRef memo) = 0;
    virtual void AppendLine(form::MemoRef memo, const std::string& line) = 0;
    // A box with no owner: the window stays usable while it is open.
    virtual void ShowBox(std::string_view caption, const std::string& text, BoxIcon icon) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    // The tab sheet shown now, by its index in Form1.
    virtual std::size_t ActivePage() const = 0;
    // Prints a calculation's record: its lines, separated by line feeds,
    // each printed whole.
    virtual void PrintRecord(const std::string& text) = 0;
    // What a printed page of the record holds, as printed before any print
    // dialog has changed the paper or the margins.
    virtual PrintedPageSize RecordPageSize() const = 0;
    // A question with "Ja" and "Nein" in a box that blocks the window until it
    // is answered; on "Ja", `yes` runs. The desktop answers before the call
    // returns, the page afterwards, so what follows the answer goes in `yes`.
    virtual void Ask(std::string_view caption, const std::string& text,
                     std::function<void(FormView&)> yes) = 0;
    // Saves a text as a file, the name suggested: the desktop asks where with
    // the system's save dialog, the page hands it to the browser as a
    // download. Nothing when it was saved or the user cancelled.
    virtual std::optional<SaveFailure> SaveFile(std::string_view suggestedName,
                                                const std::string& text) = 0;
    // The time a calculation is recorded with; a test's view may fix it.
    virtual LocalTime Now() const { return CurrentLocalTime(); }
    // Ends the program at once with exit code 0; nothing is saved or closed.
    virtual void EndProcess() = 0;
    // ListBox1, Edit11 and Label18, as the list editor sees them.
    virtual ListEditorView& List() = 0;
};

}  // namespace borvanto
