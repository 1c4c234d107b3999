// The browser page as the handlers see it: every call goes to the page's
// `formView` object, which holds the controls the page built from the form
// description, through the typed calls the build writes from the table of
// the page's calls (web/page/page-calls.js).
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "form/FormView.h"

namespace borvanto::page {

class PageList final : public ListEditorView {
  public:
    int Count() const override;
    std::string Item(int index) const override;
    int Selected() const override;
    void Append(const std::string& text) override;
    void AppendAll(std::span<const std::string> texts) override;
    void Replace(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    void DeleteFrom(int index) override;
    void Select(int index) override;
    std::string Field() const override;
    void SetField(const std::string& text) override;
    void SelectField() override;
    bool FieldSelected() const override;
    void ShowWarning(bool visible) override;
    bool WarningShown() const override;
    void FocusField() override;
};

class PageView final : public FormView {
  public:
    std::string FieldText(form::FieldRef field) const override;
    void ClearLines(form::MemoRef memo) override;
    void AppendLine(form::MemoRef memo, const std::string& line) override;
    void ShowBox(std::string_view caption, const std::string& text, BoxIcon icon) override;
    void SetClipboard(const std::string& text) override;
    std::size_t ActivePage() const override;
    void PrintRecord(const std::string& text) override;
    PrintedPageSize RecordPageSize() const override;
    void Ask(std::string_view caption, const std::string& text,
             std::function<void(FormView&)> yes) override;
    // The page's answer to the open question, which arrives after Ask has
    // returned; the answer to no question does nothing.
    void Answer(bool yes);
    std::optional<SaveFailure> SaveFile(std::string_view caption, std::string_view suggestedName,
                                        const std::string& text) override;
    // The page's file picker, or its box to paste a record into; what the
    // user chose or pasted arrives after the call has returned (Opened).
    void OpenTextFile(std::string_view caption,
                      std::function<void(FormView&, const OpenedFile&)> opened) override;
    void AskRecordText(std::string_view caption,
                       std::function<void(FormView&, const OpenedFile&)> check) override;
    // The file or text the page hands over for the open picker or box; with
    // none open, nothing happens.
    void Opened(const OpenedFile& file);
    // A file dropped on the page, opened as the one chosen with "Protokoll
    // öffnen…" is: the handler's picker answers at once with it.
    void OpenDropped(const OpenedFile& file);
    void SetFieldText(form::FieldRef field, const std::string& text) override;
    void ShowPage(std::size_t page) override;
    void EndProcess() override;
    ListEditorView& List() override { return list_; }

  private:
    PageList list_;
    std::function<void(FormView&)> onYes_;
    std::function<void(FormView&, const OpenedFile&)> onOpened_;
    const OpenedFile* dropped_ = nullptr;
};

// What a page of the printed record holds in the page: the print style
// (web/page.css, @media print) sizes the face and the lines so that A4 takes
// exactly this, and the page breaks after each printed page itself. A line
// takes 90 characters, so that the integrity mark's line stays whole.
inline constexpr PrintedPageSize kPagePrintedSize{90, 60};

// The foot of each of a record's printed pages (PrintedFoot), joined by
// form feeds as the pages are.
std::string PrintedFeet(std::string_view recordText, std::size_t pages);

// The error box, blocking the page as it blocks the desktop program.
void ShowPageErrorBox(const std::string& caption, const std::string& text);

}  // namespace borvanto::page
