// The browser page as the handlers see it: every call goes to the page's
// `formView` object, which holds the controls the page built from the form
// description, through the typed calls the build writes from the table of
// the page's calls (web/page/page-calls.js).
#pragma once

#include "form/FormView.h"

namespace borvanto::page {

class PageList final : public ListEditorView {
  public:
    int Count() const override;
    std::string Item(int index) const override;
    int Selected() const override;
    void Append(const std::string& text) override;
    void Replace(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    std::string Field() const override;
    void SetField(const std::string& text) override;
    void SelectField() override;
    bool FieldSelected() const override;
    void ShowWarning(bool visible) override;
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
    std::optional<SaveFailure> SaveFile(std::string_view suggestedName,
                                        const std::string& text) override;
    void EndProcess() override;
    ListEditorView& List() override { return list_; }

  private:
    PageList list_;
};

// The error box, blocking the page as it blocks the desktop program.
void ShowPageErrorBox(const std::string& caption, const std::string& text);

}  // namespace borvanto::page
