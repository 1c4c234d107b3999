// The form held as plain values, behaving as the window's controls do: each
// field holds the text the form description gives it until it is set, the
// result boxes keep their lines, and the boxes shown, the clipboard, the
// records printed, the questions asked and the end of the process are kept for reading. Tests run
// the handlers through it as the window and the page do.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "form/FormView.h"
#include "form/MemoryListEditorView.h"
#include "form/Unit1Form.h"

namespace borvanto {

// A box as it was shown: its caption, its text and its icon.
struct ShownBox {
    std::string caption;
    std::string text;
    BoxIcon icon;

    friend bool operator==(const ShownBox&, const ShownBox&) = default;
};

class MemoryFormView final : public FormView {
  public:
    std::string FieldText(form::FieldRef field) const override {
        const auto typed = fields.find(field.Index());
        return typed != fields.end() ? typed->second
                                     : std::string(form::Form1Controls()[field.Index()].text);
    }
    void ClearLines(form::MemoRef memo) override { memos[memo.Index()].clear(); }
    void AppendLine(form::MemoRef memo, const std::string& line) override {
        memos[memo.Index()].push_back(line);
    }
    void ShowBox(std::string_view caption, const std::string& text, BoxIcon icon) override {
        boxes.push_back({std::string(caption), text, icon});
    }
    void SetClipboard(const std::string& text) override { clipboard = text; }
    std::size_t ActivePage() const override { return page; }
    void PrintRecord(const std::string& text) override { printed.push_back(text); }
    PrintedPageSize RecordPageSize() const override { return pageSize; }
    // The question stays open until the test answers it.
    void Ask(std::string_view caption, const std::string& text,
             std::function<void(FormView&)> yes) override {
        questions.push_back({std::string(caption), text});
        onYes = std::move(yes);
    }
    void Answer(bool yes) {
        auto run = std::exchange(onYes, nullptr);
        if (yes && run) run(*this);
    }
    std::optional<SaveFailure> SaveFile(std::string_view /*caption*/,
                                        std::string_view suggestedName,
                                        const std::string& text) override {
        saved.push_back({std::string(suggestedName), text});
        return saveFails;
    }
    // The file the next open hands over; none: the user cancels.
    void OpenTextFile(std::string_view caption,
                      std::function<void(FormView&, const OpenedFile&)> opened) override {
        opens.emplace_back(caption);
        if (fileToOpen) opened(*this, *fileToOpen);
    }
    // The text the user pastes into the box; none: "Abbrechen".
    void AskRecordText(std::string_view caption,
                       std::function<void(FormView&, const OpenedFile&)> check) override {
        opens.emplace_back(caption);
        if (textToCheck) check(*this, *textToCheck);
    }
    void SetFieldText(form::FieldRef field, const std::string& text) override {
        SetField(field, text);
    }
    void ShowPage(std::size_t shown) override { page = shown; }
    LocalTime Now() const override { return now; }
    void EndProcess() override { ended = true; }
    ListEditorView& List() override { return list; }

    void SetField(form::FieldRef field, std::string text) {
        fields[field.Index()] = std::move(text);
    }
    void Show(form::PageRef shown) { page = shown.Index(); }
    // A result box's lines; none for a box nothing was written to.
    std::vector<std::string> Lines(form::MemoRef memo) const {
        const auto found = memos.find(memo.Index());
        return found != memos.end() ? found->second : std::vector<std::string>{};
    }

    std::map<std::size_t, std::string> fields;              // by the field's index in Form1
    std::map<std::size_t, std::vector<std::string>> memos;  // by the box's index in Form1
    std::vector<ShownBox> boxes;
    std::string clipboard;
    std::vector<std::string> printed;
    PrintedPageSize pageSize{80, 60};
    std::vector<std::pair<std::string, std::string>> questions;  // caption and text
    std::function<void(FormView&)> onYes;                        // of the open question
    std::vector<std::pair<std::string, std::string>> saved;      // the name suggested, the text
    std::optional<SaveFailure> saveFails;                        // what every save answers
    std::vector<std::string> opens;               // the captions of the open and check boxes asked
    std::optional<OpenedFile> fileToOpen;         // what every open hands over
    std::optional<OpenedFile> textToCheck;        // what every check box hands over
    std::size_t page = form::Form1().activePage;  // the page shown, by its index in Form1
    LocalTime now;                                // the time a calculation is recorded with
    bool ended = false;                           // EndProcess was called
    MemoryListEditorView list;
};

}  // namespace borvanto
