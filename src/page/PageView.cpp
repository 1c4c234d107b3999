#include "page/PageView.h"

#include <emscripten.h>

#include <cstdlib>
#include <new>
#include <string>
#include <string_view>

#include "form/Unit1Form.h"

// Every text crosses between the module and the page as UTF-8 on the module's
// heap with its length, never as a C string: a NUL stays part of the text, so
// that the handlers refuse it as the driver does, and a text of any length
// fits (a C string copied onto the small stack does not).
//
// The page's answers that are texts: the page's string encoded into a buffer
// the caller takes over, its length written to *length; null when the heap
// cannot hold it. The page encodes and decodes (textToHeap, textFromHeap) as
// it does for its own calls, so a lone surrogate becomes U+FFFD there too
// and never swallows what follows it.
// clang-format off
EM_JS(char*, borvanto_js_text, (const char* method, const char* name, int index,
                                std::size_t* length), {
    var f = Module.formView[UTF8ToString(method)];
    var t = Module.textToHeap(name ? f(UTF8ToString(name)) : f(index));
    if (!t) return 0;
    HEAPU32[length >> 2] = t[1];
    return t[0];
});
// The page's functions that take texts: each (pointer, length) pair decoded;
// a null pointer is no argument.
EM_JS(void, borvanto_js_call, (const char* method, int index, const char* a, std::size_t an,
                               const char* b, std::size_t bn, const char* c, std::size_t cn), {
    var text = function(p, n) { return p ? Module.textFromHeap(p, n) : undefined; };
    var f = Module.formView[UTF8ToString(method)];
    if (index < 0) f(text(a, an), text(b, bn), text(c, cn));
    else f(index, text(a, an));
});
EM_JS(int, borvanto_js_number, (const char* method, int argument), {
    return Module.formView[UTF8ToString(method)](argument) | 0;
});
// clang-format on

namespace borvanto::wasm {

namespace {

std::string Text(const char* method, const char* name, int index = 0) {
    std::size_t length = 0;
    char* p = borvanto_js_text(method, name, index, &length);
    if (p == nullptr) throw std::bad_alloc();
    std::string text;
    try {
        text.assign(p, length);
    } catch (...) {
        std::free(p);
        throw;
    }
    std::free(p);
    return text;
}

// The page gives each control's element the control's name as its id.
std::string ElementId(std::size_t control) {
    return std::string(form::Form1().controls[control].name);
}

void Call(const char* method) {
    borvanto_js_call(method, -1, nullptr, 0, nullptr, 0, nullptr, 0);
}
void Call(const char* method, std::string_view a) {
    borvanto_js_call(method, -1, a.data(), a.size(), nullptr, 0, nullptr, 0);
}
void Call(const char* method, std::string_view a, std::string_view b) {
    borvanto_js_call(method, -1, a.data(), a.size(), b.data(), b.size(), nullptr, 0);
}
void Call(const char* method, std::string_view a, std::string_view b, std::string_view c) {
    borvanto_js_call(method, -1, a.data(), a.size(), b.data(), b.size(), c.data(), c.size());
}
void CallAt(const char* method, int index, std::string_view a = {}) {
    // A text at an index is never absent: an empty one still needs a pointer.
    borvanto_js_call(method, index, a.data() != nullptr ? a.data() : "", a.size(), nullptr, 0,
                     nullptr, 0);
}

}  // namespace

int PageList::Count() const {
    return borvanto_js_number("listCount", 0);
}
std::string PageList::Item(int index) const {
    return Text("listItem", nullptr, index);
}
int PageList::Selected() const {
    return borvanto_js_number("listSelected", 0);
}
void PageList::Append(const std::string& text) {
    Call("listAppend", text);
}
void PageList::Replace(int index, const std::string& text) {
    CallAt("listReplace", index, text);
}
void PageList::Delete(int index) {
    CallAt("listDelete", index);
}
void PageList::Clear() {
    Call("listClear");
}
std::string PageList::Field() const {
    return Text("field", nullptr);
}
void PageList::SetField(const std::string& text) {
    Call("setField", text);
}
void PageList::SelectField() {
    Call("selectField");
}
bool PageList::FieldSelected() const {
    return borvanto_js_number("fieldSelected", 0) != 0;
}
void PageList::ShowWarning(bool visible) {
    borvanto_js_number("showWarning", visible ? 1 : 0);
}
void PageList::FocusField() {
    Call("focusField");
}

std::string PageView::FieldText(form::FieldRef field) const {
    return Text("fieldText", ElementId(field.Index()).c_str());
}
void PageView::ClearLines(form::MemoRef memo) {
    Call("clearMemo", ElementId(memo.Index()));
}
void PageView::AppendLine(form::MemoRef memo, const std::string& line) {
    Call("appendLine", ElementId(memo.Index()), line);
}
void PageView::ShowBox(std::string_view caption, const std::string& text, BoxIcon icon) {
    Call("showBox", caption, text, icon == BoxIcon::Stop ? "stop" : "information");
}
void PageView::SetClipboard(const std::string& text) {
    Call("setClipboard", text);
}
// The page names the tab sheet shown by its element's id, the sheet's name.
std::size_t PageView::ActivePage() const {
    return Form1ControlIndex(Text("activePageName", nullptr));
}
void PageView::PrintRecord(const std::string& text) {
    Call("printRecord", text);
}
void PageView::EndProcess() {
    Call("endProcess");
}

void ShowPageErrorBox(const std::string& caption, const std::string& text) {
    Call("showErrorBox", caption, text);
}

}  // namespace borvanto::wasm
