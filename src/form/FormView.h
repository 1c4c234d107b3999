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

// A file the user chose to open: its name as chosen, and its text read
// whole, or why it could not be read, in the system's words.
struct OpenedFile {
    std::string name;
    std::optional<std::string> text;
    std::string reason;  // when there is no text
};

// A record file larger than this is refused unread.
inline constexpr std::size_t kRecordFileLimit = std::size_t{64} << 20;
// The reason a front end gives for such a file.
inline constexpr const char* kRecordFileTooLarge = "Die Datei ist größer als 64 MB.";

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
    // Saves a text as a file, the name suggested, the dialog captioned: the desktop asks where with
    // the system's save dialog, the page hands it to the browser as a
    // download. Nothing when it was saved or the user cancelled.
    virtual std::optional<SaveFailure> SaveFile(std::string_view caption,
                                                std::string_view suggestedName,
                                                const std::string& text) = 0;
    // Asks for a text file with the system's open dialog (desktop) or the
    // browser's file picker (page), reads it whole (refusing one larger than
    // kRecordFileLimit) and hands it to `opened`; nothing when the user
    // cancels. The desktop answers before the call returns, the page
    // afterwards.
    virtual void OpenTextFile(std::string_view caption,
                              std::function<void(FormView&, const OpenedFile&)> opened) = 0;
    // A box, blocking the window, where the user pastes a record's text into
    // a text area or opens a file holding one ("Datei öffnen…", which reads it
    // as OpenTextFile does and runs `check` at once); "Prüfen" runs `check`
    // with the area's text, "Abbrechen" closes the box. A file that cannot be
    // read goes to `check` too, as OpenTextFile hands it over.
    virtual void AskRecordText(std::string_view caption,
                               std::function<void(FormView&, const OpenedFile&)> check) = 0;
    // A single-line field set to a text, as opening a record restores it.
    virtual void SetFieldText(form::FieldRef field, const std::string& text) = 0;
    // Shows a tab sheet, by its index in Form1.
    virtual void ShowPage(std::size_t page) = 0;
    // The time a calculation is recorded with; a test's view may fix it.
    virtual LocalTime Now() const { return CurrentLocalTime(); }
    // Ends the program at once with exit code 0; nothing is saved or closed.
    virtual void EndProcess() = 0;
    // ListBox1, Edit11 and Label18, as the list editor sees them.
    virtual ListEditorView& List() = 0;
};

}  // namespace borvanto
