#include "wasm/PageView.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "Unit1Form.h"

// The page's answers that are texts come back as UTF-8 copies on the module's
// heap, which the caller takes over.
// clang-format off
EM_JS(char*, borvanto_js_text, (const char* method, const char* name), {
    var s = String(Module.formView[UTF8ToString(method)](UTF8ToString(name)));
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});
EM_JS(char*, borvanto_js_item, (int index), {
    var s = String(Module.formView.listItem(index));
    var n = lengthBytesUTF8(s) + 1;
    var p = _malloc(n);
    stringToUTF8(s, p, n);
    return p;
});
EM_JS(int, borvanto_js_number, (const char* method, int argument), {
    return Module.formView[UTF8ToString(method)](argument) | 0;
});
EM_JS(void, borvanto_js_call, (const char* method, const char* a, const char* b, const char* c), {
    Module.formView[UTF8ToString(method)](a ? UTF8ToString(a) : undefined,
                                          b ? UTF8ToString(b) : undefined,
                                          c ? UTF8ToString(c) : undefined);
});
EM_JS(void, borvanto_js_call_at, (const char* method, int index, const char* text), {
    Module.formView[UTF8ToString(method)](index, text ? UTF8ToString(text) : undefined);
});
// clang-format on

namespace borvanto::wasm {

namespace {

std::string Taken(char* p) {
    std::string text(p);
    std::free(p);
    return text;
}

std::string Text(const char* method, const std::string& name = {}) {
    return Taken(borvanto_js_text(method, name.c_str()));
}

// The page gives each control's element the control's name as its id.
std::string ElementId(std::size_t control) {
    return std::string(form::Form1().controls[control].name);
}

void Call(const char* method, const char* a = nullptr, const char* b = nullptr,
          const char* c = nullptr) {
    borvanto_js_call(method, a, b, c);
}

}  // namespace

int PageList::Count() const {
    return borvanto_js_number("listCount", 0);
}
std::string PageList::Item(int index) const {
    return Taken(borvanto_js_item(index));
}
int PageList::Selected() const {
    return borvanto_js_number("listSelected", 0);
}
void PageList::Append(const std::string& text) {
    Call("listAppend", text.c_str());
}
void PageList::Replace(int index, const std::string& text) {
    borvanto_js_call_at("listReplace", index, text.c_str());
}
void PageList::Delete(int index) {
    borvanto_js_call_at("listDelete", index, nullptr);
}
void PageList::Clear() {
    Call("listClear");
}
std::string PageList::Field() const {
    return Text("field");
}
void PageList::SetField(const std::string& text) {
    Call("setField", text.c_str());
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
    return Text("fieldText", ElementId(field.Index()));
}
void PageView::ClearLines(form::MemoRef memo) {
    Call("clearMemo", ElementId(memo.Index()).c_str());
}
void PageView::AppendLine(form::MemoRef memo, const std::string& line) {
    Call("appendLine", ElementId(memo.Index()).c_str(), line.c_str());
}
void PageView::ShowBox(std::string_view caption, const std::string& text, BoxIcon icon) {
    Call("showBox", std::string(caption).c_str(), text.c_str(),
         icon == BoxIcon::Stop ? "stop" : "information");
}
void PageView::SetClipboard(const std::string& text) {
    Call("setClipboard", text.c_str());
}
void PageView::EndProcess() {
    Call("endProcess");
}

void ShowPageErrorBox(const std::string& caption, const std::string& text) {
    Call("showErrorBox", caption.c_str(), text.c_str());
}

}  // namespace borvanto::wasm
