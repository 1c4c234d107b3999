#include "page/PageView.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "PageCalls.h"
#include "form/PrintedRecord.h"
#include "form/Unit1Form.h"
#include "form/Unit1Handlers.h"

// Every call goes through page_calls, which the build writes from the table of
// the page's calls (web/page/page-calls.js): each text crosses as UTF-8 on
// the module's heap with its length, never as a C string, so that a NUL stays
// part of the text (the handlers refuse it as the driver does) and a text of
// any length fits; the page encodes and decodes them as it does for its own
// calls, so a lone surrogate becomes U+FFFD there too. A control crosses as
// its index in the form description, the index the page's elements are kept by.

namespace borvanto::page {

namespace {

int Control(std::size_t index) {
    return static_cast<int>(index);
}

}  // namespace

int PageList::Count() const {
    return page_calls::listCount();
}
std::string PageList::Item(int index) const {
    return page_calls::listItem(index);
}
int PageList::Selected() const {
    return page_calls::listSelected();
}
void PageList::Append(const std::string& text) {
    page_calls::listAppend(text);
}
// One call for them all: a call per line costs the page far more than the
// lines themselves. A text holding a line break (no column's line does) goes
// alone, so that each stays one item.
void PageList::AppendAll(std::span<const std::string> texts) {
    std::string lines;
    const auto send = [&lines] {
        if (!lines.empty()) page_calls::listAppendLines(lines);
        lines.clear();
    };
    for (const std::string& text : texts) {
        if (text.find('\n') != std::string::npos) {
            send();
            page_calls::listAppend(text);
            continue;
        }
        if (!lines.empty()) lines += '\n';
        lines += text;
    }
    send();
}
void PageList::Replace(int index, const std::string& text) {
    page_calls::listReplace(index, text);
}
void PageList::Delete(int index) {
    page_calls::listDelete(index);
}
void PageList::Clear() {
    page_calls::listClear();
}
void PageList::DeleteFrom(int index) {
    page_calls::listDeleteFrom(index);
}
void PageList::Select(int index) {
    page_calls::listSelect(index);
}
std::string PageList::Field() const {
    return page_calls::field();
}
void PageList::SetField(const std::string& text) {
    page_calls::setField(text);
}
void PageList::SelectField() {
    page_calls::selectField();
}
bool PageList::FieldSelected() const {
    return page_calls::fieldSelected();
}
void PageList::ShowWarning(bool visible) {
    page_calls::showWarning(visible);
}
bool PageList::WarningShown() const {
    return page_calls::warningShown();
}
void PageList::FocusField() {
    page_calls::focusField();
}

std::string PageView::FieldText(form::FieldRef field) const {
    return page_calls::fieldText(Control(field.Index()));
}
void PageView::ClearLines(form::MemoRef memo) {
    page_calls::clearMemo(Control(memo.Index()));
}
void PageView::AppendLine(form::MemoRef memo, const std::string& line) {
    page_calls::appendLine(Control(memo.Index()), line);
}
void PageView::ShowBox(std::string_view caption, const std::string& text, BoxIcon icon) {
    page_calls::showBox(caption, text, icon == BoxIcon::Stop);
}
void PageView::SetClipboard(const std::string& text) {
    page_calls::setClipboard(text);
}
// No page shown (-1 from the page) is an index past the controls, which names no tab sheet.
std::size_t PageView::ActivePage() const {
    const int page = page_calls::activePage();
    return page < 0 ? form::Form1Controls().size() : static_cast<std::size_t>(page);
}
// The page gets the record cut into its printed lines and pages, so that
// what it prints is what was counted.
void PageView::PrintRecord(const std::string& text) {
    page_calls::printRecord(PrintedPages(text, kPagePrintedSize),
                            PrintedFeet(text, PrintedPageCount(text, kPagePrintedSize)));
}
PrintedPageSize PageView::RecordPageSize() const {
    return kPagePrintedSize;
}
void PageView::Ask(std::string_view caption, const std::string& text,
                   std::function<void(FormView&)> yes) {
    onYes_ = std::move(yes);
    page_calls::ask(caption, text);
}
void PageView::Answer(bool yes) {
    auto run = std::exchange(onYes_, nullptr);
    if (yes && run) run(*this);
}
// The page saves after the call has returned (a picker answers later, a
// download at once), and says itself when a file cannot be written.
std::optional<SaveFailure> PageView::SaveFile(std::string_view caption,
                                              std::string_view suggestedName,
                                              const std::string& text) {
    page_calls::saveFile(caption, suggestedName, text);
    return std::nullopt;
}
void PageView::OpenTextFile(std::string_view caption,
                            std::function<void(FormView&, const OpenedFile&)> opened) {
    if (dropped_ != nullptr) {
        opened(*this, *dropped_);
        return;
    }
    onOpened_ = std::move(opened);
    page_calls::openTextFile(caption);
}
void PageView::AskRecordText(std::string_view caption,
                             std::function<void(FormView&, const OpenedFile&)> check) {
    onOpened_ = std::move(check);
    page_calls::askRecordText(caption);
}
// Each picker or box answers once.
void PageView::Opened(const OpenedFile& file) {
    auto run = std::exchange(onOpened_, nullptr);
    if (run) run(*this, file);
}
void PageView::OpenDropped(const OpenedFile& file) {
    struct Dropped {
        const OpenedFile*& held;
        ~Dropped() { held = nullptr; }
    } dropped{dropped_};
    dropped_ = &file;
    handlers::Protokollffnen1Click(*this);
}
void PageView::SetFieldText(form::FieldRef field, const std::string& text) {
    page_calls::setFieldText(Control(field.Index()), text);
}
void PageView::ShowPage(std::size_t page) {
    if (page < form::Form1Controls().size()) page_calls::showPage(Control(page));
}
void PageView::EndProcess() {
    page_calls::endProcess();
}

std::string PrintedFeet(std::string_view recordText, std::size_t pages) {
    std::string feet;
    for (std::size_t page = 1; page <= pages; ++page) {
        if (page > 1) feet += '\f';
        feet += PrintedFoot(recordText, page, pages);
    }
    return feet;
}

void ShowPageErrorBox(const std::string& caption, const std::string& text) {
    page_calls::showErrorBox(caption, text);
}

}  // namespace borvanto::page
